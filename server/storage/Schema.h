#pragma once

#include <array>

namespace Stonefray::Server {

/// Each entry takes the database from one version to the next. Append to the list; never edit what has shipped.
inline constexpr std::array SchemaSteps{
    R"(
    CREATE TABLE accounts (id TEXT PRIMARY KEY, device_hash TEXT NOT NULL UNIQUE, record TEXT NOT NULL);
    CREATE TABLE tokens (hash TEXT PRIMARY KEY, purpose TEXT NOT NULL, subject TEXT NOT NULL, expires INTEGER NOT NULL);
    CREATE INDEX tokens_by_subject ON tokens (subject);
    CREATE TABLE matches (id TEXT PRIMARY KEY, expires INTEGER NOT NULL, record TEXT NOT NULL, replay TEXT);
    CREATE TABLE messages (id TEXT PRIMARY KEY, player_id TEXT NOT NULL, body TEXT NOT NULL);
    CREATE INDEX messages_by_player ON messages (player_id);
    CREATE TABLE settings (name TEXT PRIMARY KEY, value TEXT NOT NULL);
    CREATE TABLE analytics (session_id TEXT NOT NULL, sequence INTEGER NOT NULL, channel TEXT NOT NULL,
                            line TEXT NOT NULL, UNIQUE (session_id, sequence));
    )",
    // The ids of the requests that changed an account, each kept for as long as a game may send it again. Those
    // that accounts held in their record start their time now.
    R"(
    CREATE TABLE requests (player_id TEXT NOT NULL, request_id TEXT NOT NULL, done INTEGER NOT NULL,
                           PRIMARY KEY (player_id, request_id));
    CREATE INDEX requests_by_time ON requests (done);
    INSERT OR IGNORE INTO requests
        SELECT accounts.id, recent.value, unixepoch() FROM accounts, json_each(accounts.record, '$.recentRequests')
        AS recent;
    )",
    R"(
    ALTER TABLE analytics ADD COLUMN install_id TEXT NOT NULL DEFAULT '';
    CREATE INDEX analytics_by_install ON analytics (install_id);
    )",
    // News, each player's marks on it, and the inbox. Ratings now start above 0, which a leaderboard takes for no
    // score: every account and the soft opponents' cut-off move up by the same start, so that standings keep.
    R"(
    CREATE TABLE news (id INTEGER PRIMARY KEY, article TEXT NOT NULL);
    CREATE TABLE news_marks (player_id TEXT NOT NULL, news_id INTEGER NOT NULL, has_read INTEGER NOT NULL,
                             has_liked INTEGER NOT NULL, PRIMARY KEY (player_id, news_id));
    CREATE TABLE inbox (id TEXT PRIMARY KEY, player_id TEXT NOT NULL, sent INTEGER NOT NULL, message TEXT NOT NULL);
    CREATE INDEX inbox_by_player ON inbox (player_id);
    UPDATE accounts SET record = json_set(record, '$.rating', json_extract(record, '$.rating') + 1000);
    UPDATE settings SET value = json_set(value, '$.remoteConfig.soft_ai_cutoff',
                                         json_extract(value, '$.remoteConfig.soft_ai_cutoff') + 1000)
        WHERE name = 'operator' AND json_type(value, '$.remoteConfig.soft_ai_cutoff') = 'integer';
    )",
    // Each device's own record of a match, from which the server plays it again: one device's word on the other's
    // turns counts for nothing.
    R"(
    CREATE TABLE replays (match_id TEXT NOT NULL, player_id TEXT NOT NULL, record TEXT NOT NULL,
                          PRIMARY KEY (match_id, player_id));
    )",
    // What games report of the promotions of our other games: runs, shows and clicks.
    R"(
    CREATE TABLE promo_events (id INTEGER PRIMARY KEY, received INTEGER NOT NULL, event TEXT NOT NULL);
    )",
};

} // namespace Stonefray::Server
