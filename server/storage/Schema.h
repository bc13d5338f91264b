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
    // Guilds, with the columns that a search filters by, and every version of their chat messages but the
    // superseded ones. A name is taken whatever its case.
    R"(
    CREATE TABLE guilds (id TEXT PRIMARY KEY, name TEXT NOT NULL COLLATE NOCASE UNIQUE, invite INTEGER NOT NULL,
                         location INTEGER NOT NULL, members INTEGER NOT NULL, score INTEGER NOT NULL,
                         record TEXT NOT NULL);
    CREATE INDEX guilds_by_score ON guilds (score);
    CREATE TABLE chat_messages (room_id TEXT NOT NULL, idx INTEGER NOT NULL, entry TEXT NOT NULL,
                                PRIMARY KEY (room_id, idx));
    )",
    // Friendships hold one row each way, so that either side finds its friends by its own id. A request is one row
    // from the asker; an invite link names its maker; a challenge lives until it is settled or lapses.
    R"(
    CREATE TABLE friends (player_id TEXT NOT NULL, friend_id TEXT NOT NULL, since INTEGER NOT NULL,
                          PRIMARY KEY (player_id, friend_id));
    CREATE TABLE friend_requests (from_id TEXT NOT NULL, to_id TEXT NOT NULL, sent INTEGER NOT NULL,
                                  PRIMARY KEY (from_id, to_id));
    CREATE INDEX friend_requests_by_target ON friend_requests (to_id);
    CREATE TABLE friend_invites (id TEXT PRIMARY KEY, player_id TEXT NOT NULL UNIQUE);
    CREATE TABLE challenges (id TEXT PRIMARY KEY, short_code TEXT NOT NULL, issuer_id TEXT NOT NULL,
                             target_id TEXT NOT NULL, game_mode TEXT NOT NULL, started INTEGER NOT NULL,
                             expires INTEGER NOT NULL);
    CREATE INDEX challenges_by_expiry ON challenges (expires);
    )",
    // What games report of the promotions of our other games: runs, shows and clicks.
    R"(
    CREATE TABLE promo_events (id INTEGER PRIMARY KEY, received INTEGER NOT NULL, event TEXT NOT NULL);
    )",
    // A guild's invitations and the requests to join it, which outsiders make, move out of its record into rows of
    // their own, each counted against a cap. A request lasts as long as its line in the chat.
    R"(
    CREATE TABLE guild_invitations (guild_id TEXT NOT NULL, player_id TEXT NOT NULL, kind INTEGER NOT NULL,
                                    expires INTEGER NOT NULL, message INTEGER NOT NULL,
                                    PRIMARY KEY (guild_id, kind, player_id));
    CREATE INDEX guild_invitations_by_player ON guild_invitations (player_id, kind, expires);
    CREATE INDEX guild_invitations_by_expiry ON guild_invitations (expires);
    INSERT OR IGNORE INTO guild_invitations
        SELECT guilds.id, invite.key, 0, invite.value, -1 FROM guilds, json_each(guilds.record, '$.invites') AS invite;
    INSERT OR IGNORE INTO guild_invitations
        SELECT guilds.id, ask.key, 1, unixepoch() + 30 * 24 * 3600, ask.value
        FROM guilds, json_each(guilds.record, '$.requests') AS ask;
    UPDATE guilds SET record = json_remove(record, '$.invites', '$.requests');
    )",
    // Guild names are taken whatever their case in any script, which the server folds as it saves them; those saved
    // before are folded when the server opens the database. An invite link counts for its maker once for each player
    // who takes it up.
    R"(
    ALTER TABLE guilds ADD COLUMN folded_name TEXT NOT NULL DEFAULT '';
    CREATE INDEX guilds_by_folded_name ON guilds (folded_name);
    CREATE TABLE invite_uses (maker_id TEXT NOT NULL, player_id TEXT NOT NULL, PRIMARY KEY (maker_id, player_id));
    )",
    // The boards read standings from an index, the highest first and ties to the earlier: an account's standing is
    // its rating, and none while it is suspended.
    R"(
    ALTER TABLE accounts ADD COLUMN standing INTEGER GENERATED ALWAYS AS
        (CASE WHEN json_extract(record, '$.suspended') THEN 0 ELSE json_extract(record, '$.rating') END) VIRTUAL;
    CREATE INDEX accounts_by_standing ON accounts (standing DESC) WHERE standing > 0;
    CREATE INDEX guilds_by_standing ON guilds (score DESC) WHERE score > 0;
    )",
    // How many hold each standing, kept as they change, so that a rank is a sum over the standings above rather than
    // a count of the players.
    R"(
    CREATE TABLE standing_counts (standing INTEGER PRIMARY KEY, players INTEGER NOT NULL);
    INSERT INTO standing_counts SELECT standing, count(*) FROM accounts WHERE standing > 0 GROUP BY standing;
    CREATE TRIGGER standing_added AFTER INSERT ON accounts WHEN new.standing > 0 BEGIN
        INSERT INTO standing_counts VALUES (new.standing, 1) ON CONFLICT DO UPDATE SET players = players + 1;
    END;
    CREATE TRIGGER standing_removed AFTER DELETE ON accounts WHEN old.standing > 0 BEGIN
        UPDATE standing_counts SET players = players - 1 WHERE standing = old.standing;
    END;
    CREATE TRIGGER standing_moved AFTER UPDATE OF record ON accounts WHEN old.standing IS NOT new.standing BEGIN
        UPDATE standing_counts SET players = players - 1 WHERE standing = old.standing AND old.standing > 0;
        INSERT INTO standing_counts SELECT new.standing, 1 WHERE new.standing > 0
            ON CONFLICT DO UPDATE SET players = players + 1;
    END;
    )",
    // How many hold each standing within each block of 512 accounts, in the order they were made, so that the ties
    // above a player, which go to the earlier accounts, are a sum over the blocks before theirs and a count within
    // their own, rather than a count of everyone who shares their standing: most newcomers share the first one.
    R"(
    CREATE TABLE standing_blocks (standing INTEGER NOT NULL, block INTEGER NOT NULL, players INTEGER NOT NULL,
                                  PRIMARY KEY (standing, block)) WITHOUT ROWID;
    INSERT INTO standing_blocks SELECT standing, rowid >> 9, count(*) FROM accounts WHERE standing > 0
        GROUP BY standing, rowid >> 9;
    CREATE TRIGGER standing_block_added AFTER INSERT ON accounts WHEN new.standing > 0 BEGIN
        INSERT INTO standing_blocks VALUES (new.standing, new.rowid >> 9, 1)
            ON CONFLICT DO UPDATE SET players = players + 1;
    END;
    CREATE TRIGGER standing_block_removed AFTER DELETE ON accounts WHEN old.standing > 0 BEGIN
        UPDATE standing_blocks SET players = players - 1 WHERE standing = old.standing AND block = old.rowid >> 9;
    END;
    CREATE TRIGGER standing_block_moved AFTER UPDATE OF record ON accounts WHEN old.standing IS NOT new.standing BEGIN
        UPDATE standing_blocks SET players = players - 1
            WHERE standing = old.standing AND block = old.rowid >> 9 AND old.standing > 0;
        INSERT INTO standing_blocks SELECT new.standing, new.rowid >> 9, 1 WHERE new.standing > 0
            ON CONFLICT DO UPDATE SET players = players + 1;
    END;
    )",
    // Invitations and requests to join lapse within three days, those that were already waiting too.
    R"(
    UPDATE guild_invitations SET expires = min(expires, unixepoch() + 3 * 24 * 3600);
    )",
    // A match keeps the time when it was made, which its claims are measured against. One made before is taken to be
    // as old as the longest match could be (four minutes of play and one of overhead), so that it is never held to
    // have begun later than it did.
    R"(
    UPDATE matches SET record = json_set(record, '$.found', expires - 300) WHERE json_type(record, '$.found') IS NULL;
    )",
    // An account's matches no longer pay one after another from a time of its own, but from a reserve of play time,
    // which an account without it holds in full.
    R"(
    UPDATE accounts SET record = json_remove(record, '$.paidPlayEnds')
        WHERE json_type(record, '$.paidPlayEnds') IS NOT NULL;
    )",
};

} // namespace Stonefray::Server
