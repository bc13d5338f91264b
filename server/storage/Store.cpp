/*
 * Keeps the server's lasting state in one SQLite file: accounts, tokens, matches, messages,
 * guilds, friendships and the rest. Whole records go in as JSON text, and the columns beside them
 * exist so that queries can filter and sort without reading the record. Rows come back from
 * m_Database as text, which the methods turn into numbers, records or JSON. Only the constructor
 * opens a transaction here, so a caller whose steps must stand or fall together has to hold one
 * around them. Two things live in memory as well: the operator's settings, whose clock offset
 * shifts Now() and with it the expiry checks, and the players who were sent messages since
 * TakeRecipients last ran.
 */
#include "server/storage/Store.h"

#include "engine/core/Crypto.h"
#include "engine/core/Text.h"
#include "engine/core/TextSafety.h"
#include "platform/backend/Protocol.h"
#include "server/storage/Account.h"
#include "server/storage/GuildRecord.h"
#include "server/storage/MatchRecord.h"

#include <algorithm>
#include <chrono>

namespace Stonefray::Server {
namespace {

/// The accounts of a block in `standing_blocks` are those whose rowids agree but for these last bits.
constexpr int StandingBlockBits = 9;
/// A result that a game could not deliver is still paid within this time.
constexpr std::int64_t MatchMemorySeconds = 30 * 24 * 3600;
/// Longer than a game keeps a request to send again, by a margin for a clock that the operator or the player has
/// moved.
constexpr std::int64_t RequestMemorySeconds = Protocol::DurableRequestLifetimeSeconds + 7 * 24 * 3600;

// SQL reads into this text too, by paths such as '$.rating', '$.displayName', '$.xp' and
// '$.badge'. Renaming such a field therefore means changing the queries, and for the rating and
// suspension the generated `standing` column as well.
template <class Record>
std::string ToText(const Record& record) {
    return Protocol::Encode(JsonSerializer::Write(record));
}

// No text means that no row was found, and gives nullopt. Text that does not parse throws instead,
// so a caller never takes a damaged record for a missing one and creates it anew.
template <class Record>
std::optional<Record> FromText(const std::optional<std::string>& text) {
    if (!text)
        return std::nullopt;
    // Going on with part of a record would save it back that way.
    Record record;
    if (const JsonReport report = JsonSerializer::Parse(*text, record); !report.Succeeded())
        throw std::runtime_error("A stored record is damaged: " + report.FormattedMessages());
    return record;
}

// The purpose's number picks the name, so the list must keep the order of TokenPurpose; a purpose
// beyond its end makes at() throw. The names are stored with the tokens, so changing one would
// leave the tokens already issued under it unmatched.
std::string_view NameOf(TokenPurpose purpose) {
    constexpr std::array names{"session", "relay", "upload"};
    return names.at(static_cast<size_t>(purpose));
}

} // namespace

Store::Store(const std::filesystem::path& folder) : m_Database(folder / "server.db") {
    // Names that were saved before they were folded.
    Database::Transaction transaction = Begin();
    // Run returns its rows complete, so the updates in the loop do not disturb a query still under
    // way. The folding happens here rather than in a schema step because SQLite itself folds only
    // ASCII letters.
    for (const Database::Row& row : m_Database.Run("SELECT id, name FROM guilds WHERE folded_name = ''"))
        m_Database.Run("UPDATE guilds SET folded_name = ? WHERE id = ?", Text::CaseFolded(row[1]), row[0]);
    transaction.Commit();
    // Loads the operator's settings, on whose clock offset Now() depends.
    Refresh();
}

void Store::Save(const OperatorSettings& settings) {
    // The database comes first: if the write throws, m_Settings still agrees with what is stored.
    // The copy in memory has to be set here, because Refresh looks out for commits by other
    // processes and not for this one's.
    m_Database.Run("REPLACE INTO settings VALUES ('operator', ?)", ToText(settings));
    m_Settings = settings;
}

// True means that the settings were read again, not that they differ: a commit by another process
// to any table is enough. Without an 'operator' row the defaults apply. A damaged row throws
// before the assignment, which leaves the settings as they were.
bool Store::Refresh() {
    if (!m_Database.ChangedByOthers())
        return false;
    const auto text = m_Database.Value("SELECT value FROM settings WHERE name = 'operator'");
    m_Settings = FromText<OperatorSettings>(text).value_or(OperatorSettings());
    return true;
}

// Unix seconds, moved by the operator's offset. With an offset of 3600, a token that expires at
// 10000 stops counting when the system clock reads 6400. SQL's unixepoch() knows nothing of the
// offset, so times from the two must not be compared.
std::int64_t Store::Now() const {
    return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()) + m_Settings.clockOffsetSeconds;
}

// In the order the accounts were added, since rowids grow with each insertion.
std::vector<std::string> Store::PlayerIds() {
    std::vector<std::string> ids;
    for (Database::Row& row : m_Database.Run("SELECT id FROM accounts ORDER BY rowid"))
        ids.push_back(std::move(row[0]));
    return ids;
}

std::optional<Account> Store::FindAccount(std::string_view playerId) {
    return FromText<Account>(m_Database.Value("SELECT record FROM accounts WHERE id = ?", playerId));
}

// Only the hash of a device id is in the database, so the lookup hashes in the same way as Add.
// The column is unique, so a device has at most one account.
std::optional<Account> Store::FindAccountOfDevice(std::string_view deviceId) {
    return FromText<Account>(
        m_Database.Value("SELECT record FROM accounts WHERE device_hash = ?", Crypto::Sha256Hex(deviceId)));
}

// The columns are named because `standing` is generated and takes no value. An id or device that
// already has an account makes this throw. The schema's triggers count the new account in
// standing_counts and standing_blocks.
void Store::Add(const Account& account, std::string_view deviceId) {
    m_Database.Run("INSERT INTO accounts (id, device_hash, record) VALUES (?, ?, ?)", account.id,
                   Crypto::Sha256Hex(deviceId), ToText(account));
}

// One above the highest rowid, or 1 for an empty table. Nothing is reserved: two calls without an
// Add between them give the same number, so the call and the Add belong in one transaction.
std::int64_t Store::NextAccountNumber() {
    return std::stoll(m_Database.Value("SELECT coalesce(max(rowid), 0) + 1 FROM accounts").value_or("1"));
}

// An update rather than a REPLACE, which would give the account a new rowid, and with it a later
// place among ties and possibly another block. The change of `record` also sets off the triggers
// that move the account between standings. An account that was never added is not created.
void Store::Save(const Account& account) {
    m_Database.Run("UPDATE accounts SET record = ? WHERE id = ?", ToText(account), account.id);
}

// True the first time that this player sends this id, false for a repeat: a conflict inserts
// nothing and so returns no row. Recorded in the same transaction as the change it guards, the
// mark cannot outlive a change that was rolled back.
bool Store::RememberRequest(std::string_view playerId, std::string_view requestId) {
    return !m_Database
                .Run("INSERT INTO requests VALUES (?, ?, ?) ON CONFLICT DO NOTHING RETURNING done", playerId, requestId,
                     Now())
                .empty();
}

// The caller gets the token itself, and the table just its hash, so it cannot be read back later
// and must be handed on now.
std::string Store::IssueToken(TokenPurpose purpose, std::string_view subject, std::int64_t expires) {
    std::string token = Crypto::RandomHex(24);
    m_Database.Run("INSERT INTO tokens VALUES (?, ?, ?, ?)", Crypto::Sha256Hex(token), NameOf(purpose), subject,
                   expires);
    return token;
}

// A token counts only for the purpose it was issued for, and no longer in the very second it
// expires. Unknown, lapsed and mismatched tokens all give the same nullopt.
std::optional<std::string> Store::SubjectOfToken(TokenPurpose purpose, std::string_view token) {
    return m_Database.Value("SELECT subject FROM tokens WHERE hash = ? AND purpose = ? AND expires > ?",
                            Crypto::Sha256Hex(token), NameOf(purpose), Now());
}

void Store::RevokeTokens(TokenPurpose purpose, std::string_view subject) {
    m_Database.Run("DELETE FROM tokens WHERE purpose = ? AND subject = ?", NameOf(purpose), subject);
}

std::vector<std::string> Store::MatchIds() {
    std::vector<std::string> ids;
    for (Database::Row& row : m_Database.Run("SELECT id FROM matches ORDER BY rowid"))
        ids.push_back(std::move(row[0]));
    return ids;
}

std::optional<MatchRecord> Store::FindMatch(std::string_view matchId) {
    return FromText<MatchRecord>(m_Database.Value("SELECT record FROM matches WHERE id = ?", matchId));
}

// Only the first save sets the `expires` column, which Prune goes by; later saves replace just the
// record. A REPLACE would instead clear the `replay` column that SaveReplay fills.
void Store::Save(const MatchRecord& match) {
    m_Database.Run("INSERT INTO matches VALUES (?1, ?2, ?3, NULL) ON CONFLICT DO UPDATE SET record = ?3", match.id,
                   match.expires, ToText(match));
}

// The first record wins in both places. If A reports and then B, `matches.replay` holds A's,
// `replays` holds one for each, and both calls return true. A second report by A changes nothing
// and returns false.
bool Store::SaveReplay(std::string_view matchId, std::string_view playerId, const Json& replay) {
    const std::string record = Protocol::Encode(replay);
    m_Database.Run("UPDATE matches SET replay = ? WHERE id = ? AND replay IS NULL", record, matchId);
    return !m_Database
                .Run("INSERT OR IGNORE INTO replays VALUES (?, ?, ?) RETURNING player_id", matchId, playerId, record)
                .empty();
}

// A match without a replay and a match that does not exist both reach Decode as empty text,
// because Row reads NULL as empty.
Json Store::FindReplay(std::string_view matchId) {
    return Protocol::Decode(m_Database.Value("SELECT replay FROM matches WHERE id = ?", matchId).value_or(""));
}

// By player id. The table's key allows one record for each player in a match, so emplace meets no
// duplicates.
std::map<std::string, Json> Store::ReplaysOf(std::string_view matchId) {
    std::map<std::string, Json> replays;
    for (const auto& row : m_Database.Run("SELECT player_id, record FROM replays WHERE match_id = ?", matchId))
        replays.emplace(row[0], Protocol::Decode(row[1]));
    return replays;
}

void Store::Post(std::string_view playerId, const Json& message) {
    // A message without a "messageId" throws before anything is written, and so does the insert if
    // the id is already in use.
    m_Database.Run("INSERT INTO messages VALUES (?, ?, ?)", message.at("messageId").get<std::string>(), playerId,
                   Protocol::Encode(message));
    // Noted after the insert, so a failed one names no recipient, and just once however many
    // messages a player gets. The list is in memory alone: rolling back the caller's transaction
    // does not take a name out again.
    if (std::ranges::count(m_Recipients, playerId) == 0)
        m_Recipients.emplace_back(playerId);
}

// Hands over the list and leaves it empty, so that the next call names only those who were posted
// to since.
std::vector<std::string> Store::TakeRecipients() {
    return std::exchange(m_Recipients, {});
}

// Oldest first. Reading removes nothing: a message comes back on each call until Dismiss or
// DismissAll deletes it.
std::vector<Json> Store::WaitingMessages(std::string_view playerId) {
    std::vector<Json> messages;
    for (const auto& row : m_Database.Run("SELECT body FROM messages WHERE player_id = ? ORDER BY rowid", playerId))
        messages.push_back(Json::parse(row[0]));
    return messages;
}

// The player must match as well as the id, so nobody dismisses another player's message. False
// means that there was nothing to delete, as on a repeat.
bool Store::Dismiss(std::string_view playerId, std::string_view messageId) {
    return !m_Database.Run("DELETE FROM messages WHERE player_id = ? AND id = ? RETURNING id", playerId, messageId)
                .empty();
}

void Store::DismissAll(std::string_view playerId) {
    m_Database.Run("DELETE FROM messages WHERE player_id = ?", playerId);
}

void Store::AddAnalyticsEvent(std::string_view sessionId, std::int64_t sequence, std::string_view installId,
                              std::string_view channel, std::string_view line) {
    // A session's event that is sent again has the same sequence number and is ignored. The
    // columns are named because install_id was added to the table later and stands last in it.
    m_Database.Run("INSERT OR IGNORE INTO analytics (session_id, sequence, channel, line, install_id) "
                   "VALUES (?, ?, ?, ?, ?)",
                   sessionId, sequence, channel, line, installId);
}

// As a BLOB, a line's length is in bytes; as text, it would be in characters, and "é" would count
// 1 rather than 2. total() gives 0.0 where there are no rows, while sum() would give NULL, whose
// empty text stoll rejects. stoll stops at the decimal point, so "2048.0" reads as 2048.
std::int64_t Store::AnalyticsBytesOf(std::string_view installId) {
    return std::stoll(
        m_Database.Value("SELECT total(length(CAST(line AS BLOB))) FROM analytics WHERE install_id = ?", installId)
            .value_or("0"));
}

std::vector<std::string> Store::AnalyticsEvents() {
    std::vector<std::string> lines;
    for (Database::Row& row : m_Database.Run("SELECT line FROM analytics ORDER BY rowid"))
        lines.push_back(std::move(row[0]));
    return lines;
}

void Store::AddPromoEvent(const Json& event) {
    m_Database.Run("INSERT INTO promo_events (received, event) VALUES (unixepoch(), ?)", event.dump());
    // Keeps the newest events by id. With a cap of 3, inserting id 10 deletes the ids up to 7 and
    // leaves 8, 9 and 10.
    m_Database.Run("DELETE FROM promo_events WHERE id <= (SELECT max(id) FROM promo_events) - ?", MaxPromoEvents);
}

std::vector<Json> Store::PromoEvents() {
    std::vector<Json> events;
    for (const Database::Row& row : m_Database.Run("SELECT event FROM promo_events ORDER BY id"))
        events.push_back(Json::parse(row[0]));
    return events;
}

std::vector<Json> Store::NewsArticles() {
    std::vector<Json> articles;
    for (const auto& row : m_Database.Run("SELECT article FROM news ORDER BY id"))
        articles.push_back(Protocol::Decode(row[0]));
    return articles;
}

// An article with a positive id replaces the one that has it; one with no id, zero or less gets
// the next free number. Marks are kept by news id in a table of their own, so replacing an article
// leaves what players have read and liked.
int Store::SaveNews(Json article) {
    int id = article.value("id", 0);
    if (id <= 0)
        id = std::stoi(m_Database.Value("SELECT coalesce(max(id), 0) + 1 FROM news").value_or("1"));
    // Written back so that the stored article carries the same id as its row, even when it came
    // without one.
    article["id"] = id;
    m_Database.Run("REPLACE INTO news VALUES (?, ?)", std::int64_t{id}, Protocol::Encode(article));
    return id;
}

// Each tuple is the news id, whether it was read and whether it was liked, in the order of the
// ids.
std::vector<std::tuple<int, bool, bool>> Store::NewsMarksOf(std::string_view playerId) {
    std::vector<std::tuple<int, bool, bool>> marks;
    for (const auto& row : m_Database.Run(
             "SELECT news_id, has_read, has_liked FROM news_marks WHERE player_id = ? ORDER BY news_id", playerId))
        marks.emplace_back(std::stoi(row[0]), row[1] != "0", row[2] != "0");
    return marks;
}

// Both marks are replaced together, so a caller that changes one must pass the other's present
// value or lose it.
void Store::MarkNews(std::string_view playerId, int newsId, bool read, bool liked) {
    m_Database.Run("REPLACE INTO news_marks VALUES (?, ?, ?, ?)", playerId, std::int64_t{newsId}, std::int64_t{read},
                   std::int64_t{liked});
}

// By the time stamp that the message carried, and by arrival where two are equal.
std::vector<Json> Store::InboxOf(std::string_view playerId) {
    std::vector<Json> messages;
    for (const auto& row :
         m_Database.Run("SELECT message FROM inbox WHERE player_id = ? ORDER BY sent, rowid", playerId))
        messages.push_back(Protocol::Decode(row[0]));
    return messages;
}

// The time stamp is copied into its own column to sort by. A message without "ts" gets 0 and so
// comes before those with a later time; one without an "id" throws.
void Store::PostToInbox(std::string_view playerId, const Json& message) {
    m_Database.Run("INSERT INTO inbox VALUES (?, ?, ?, ?)", message.at("id").get<std::string>(), playerId,
                   message.value("ts", std::int64_t{0}), Protocol::Encode(message));
}

// Reading and deleting are one statement, so a message can be taken just once: a second attempt
// finds no row and gets nullopt.
std::optional<Json> Store::TakeFromInbox(std::string_view playerId, std::string_view messageId) {
    const std::vector<Database::Row> rows =
        m_Database.Run("DELETE FROM inbox WHERE player_id = ? AND id = ? RETURNING message", playerId, messageId);
    return rows.empty() ? std::nullopt : std::optional(Protocol::Decode(rows[0][0]));
}

std::optional<GuildRecord> Store::FindGuild(std::string_view guildId) {
    return FromText<GuildRecord>(m_Database.Value("SELECT record FROM guilds WHERE id = ?", guildId));
}

// Compares folded names, so that "Élan" is taken once "ÉLAN" exists. The index on folded_name is
// not unique, and the rule on `name` itself covers ASCII case only, so a caller has to ask here
// before saving a new guild.
bool Store::IsGuildNameTaken(std::string_view name) {
    return m_Database.Value("SELECT id FROM guilds WHERE folded_name = ?", Text::CaseFolded(name)).has_value();
}

void Store::Save(const GuildRecord& guild) {
    // The search filters by the columns and returns the record, so the two are written together.
    // `name` and `folded_name` are set by the first save alone: a later save does not rename the
    // guild in them. Only a clash of ids turns into an update; a name that another guild holds
    // throws. Updating in place keeps the rowid, which settles ties on the boards.
    m_Database.Run("INSERT INTO guilds (id, name, invite, location, members, score, record, folded_name) "
                   "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8) ON CONFLICT (id) DO UPDATE SET invite = ?3, "
                   "location = ?4, members = ?5, score = ?6, record = ?7",
                   guild.id, guild.name, std::int64_t{guild.invite}, std::int64_t{guild.location},
                   static_cast<std::int64_t>(guild.members.size()), std::int64_t{guild.score}, ToText(guild),
                   Text::CaseFolded(guild.name));
}

void Store::DeleteGuild(std::string_view guildId) {
    // The tables have no foreign keys, so what belongs to the guild is deleted by hand; its id is
    // also its chat room's. The guild's own row goes last, so that a failure part of the way
    // leaves the guild there to delete again.
    m_Database.Run("DELETE FROM guild_invitations WHERE guild_id = ?", guildId);
    m_Database.Run("DELETE FROM chat_messages WHERE room_id = ?", guildId);
    m_Database.Run("DELETE FROM guilds WHERE id = ?", guildId);
}

std::vector<GuildRecord> Store::FindGuilds(const GuildQuery& query) {
    // A name matches anywhere in it, and its wildcards are taken literally.
    std::string pattern = "%";
    // A search for "50%_a" becomes the pattern "%50\%\_a%". Going byte by byte suits UTF-8, where
    // these three characters never occur inside a longer one.
    for (const char character : query.nameOrId) {
        if (character == '%' || character == '_' || character == '\\')
            pattern += '\\';
        pattern += character;
    }
    pattern += '%';
    std::vector<GuildRecord> guilds;
    // Empty text and negative numbers switch their filters off, but the range of members always
    // applies: maxMembers left at 0 finds only guilds without members. A limit of 0 finds nothing.
    // The best score comes first, then the larger guild, then the older one.
    for (const Database::Row& row :
         m_Database.Run("SELECT record FROM guilds WHERE (?1 = '' OR id = ?1 OR name LIKE ?2 ESCAPE '\\') "
                        "AND (?3 < 0 OR invite = ?3) AND (?4 < 0 OR location = ?4) AND score >= ?5 "
                        "AND members BETWEEN ?6 AND ?7 ORDER BY score DESC, members DESC, rowid LIMIT ?8",
                        query.nameOrId, pattern, std::int64_t{query.policy}, std::int64_t{query.location},
                        std::int64_t{query.minScore}, std::int64_t{query.minMembers}, std::int64_t{query.maxMembers},
                        std::int64_t{query.limit}))
        guilds.push_back(FromText<GuildRecord>(row[0]).value());
    return guilds;
}

// One row for each index in a room, so a newer version of a message takes the place of the one
// before.
void Store::Save(const ChatEntry& message) {
    m_Database.Run("REPLACE INTO chat_messages VALUES (?, ?, ?)", message.roomId, std::int64_t{message.index},
                   Protocol::Encode(message.entry));
}

Json Store::FindChatMessage(std::string_view roomId, int index) {
    return Protocol::Decode(
        m_Database.Value("SELECT entry FROM chat_messages WHERE room_id = ? AND idx = ?", roomId, std::int64_t{index})
            .value_or(""));
}

// The inner query takes the latest messages and the outer one puts them back in order. With
// messages 0 to 9, an index of 3 and a limit of 4, the result is 6, 7, 8, 9: where there are too
// many, the oldest are left out.
std::vector<Json> Store::ChatMessagesAfter(std::string_view roomId, int index, int limit) {
    std::vector<Json> messages;
    for (const Database::Row& row :
         m_Database.Run("SELECT entry FROM (SELECT idx, entry FROM chat_messages WHERE room_id = ? AND idx > ? "
                        "ORDER BY idx DESC LIMIT ?) ORDER BY idx",
                        roomId, std::int64_t{index}, std::int64_t{limit}))
        messages.push_back(Protocol::Decode(row[0]));
    return messages;
}

// An invitation that has lapsed counts as absent, whether or not Prune has deleted it yet.
std::optional<PendingInvitation> Store::FindInvitation(Invitation kind, std::string_view guildId,
                                                       std::string_view playerId) {
    const std::vector<Database::Row> rows =
        m_Database.Run("SELECT expires, message FROM guild_invitations WHERE guild_id = ? AND kind = ? AND "
                       "player_id = ? AND expires > ?",
                       guildId, static_cast<std::int64_t>(kind), playerId, Now());
    if (rows.empty())
        return std::nullopt;
    return PendingInvitation{.lapses = std::stoll(rows[0][0]), .message = std::stoi(rows[0][1])};
}

void Store::SaveInvitation(Invitation kind, std::string_view guildId, std::string_view playerId,
                           const PendingInvitation& invitation) {
    // Saving again renews the one row for this guild, kind and player rather than adding another
    // to the count. The kind is stored as its number, and the schema wrote rows with 0 and 1, so
    // the values of Invitation must not be renumbered.
    m_Database.Run("REPLACE INTO guild_invitations VALUES (?, ?, ?, ?, ?)", guildId, playerId,
                   static_cast<std::int64_t>(kind), invitation.lapses, std::int64_t{invitation.message});
}

void Store::RemoveInvitation(Invitation kind, std::string_view guildId, std::string_view playerId) {
    m_Database.Run("DELETE FROM guild_invitations WHERE guild_id = ? AND kind = ? AND player_id = ?", guildId,
                   static_cast<std::int64_t>(kind), playerId);
}

// Those that have lapsed are not counted, so they take up no room under a cap while they wait for
// Prune.
int Store::InvitationsOfGuild(Invitation kind, std::string_view guildId) {
    return std::stoi(
        m_Database
            .Value("SELECT count(*) FROM guild_invitations WHERE guild_id = ? AND kind = ? AND expires > ?", guildId,
                   static_cast<std::int64_t>(kind), Now())
            .value_or("0"));
}

// The one with the least xp, then the one that lapses first, then the lowest message index. Of (xp
// 40, lapses 900), (0, 950) and (0, 920), the last is chosen. The left join keeps a player whose
// account is not found, with an xp of 0.
std::optional<WaitingPlayer> Store::LeastPlayedWaiting(Invitation kind, std::string_view guildId) {
    const std::vector<Database::Row> rows = m_Database.Run(
        "SELECT waiting.player_id, coalesce(json_extract(accounts.record, '$.xp'), 0) AS xp, waiting.expires, "
        "waiting.message FROM guild_invitations AS waiting LEFT JOIN accounts ON accounts.id = waiting.player_id "
        "WHERE waiting.guild_id = ? AND waiting.kind = ? AND waiting.expires > ? "
        "ORDER BY xp, waiting.expires, waiting.message LIMIT 1",
        guildId, static_cast<std::int64_t>(kind), Now());
    if (rows.empty())
        return std::nullopt;
    return WaitingPlayer{.playerId = rows[0][0],
                         .xp = std::stoi(rows[0][1]),
                         .pending = {.lapses = std::stoll(rows[0][2]), .message = std::stoi(rows[0][3])}};
}

int Store::InvitationsOfPlayer(Invitation kind, std::string_view playerId) {
    return std::stoi(
        m_Database
            .Value("SELECT count(*) FROM guild_invitations WHERE player_id = ? AND kind = ? AND expires > ?", playerId,
                   static_cast<std::int64_t>(kind), Now())
            .value_or("0"));
}

namespace {

/// From rows of id, name, score and badge.
std::vector<Standing> StandingsOf(std::vector<Database::Row> rows, std::int64_t firstRank) {
    // Ranks simply count on, so equal scores still get different ranks and the order of the rows
    // decides. Players' rows have three columns and get an empty badge.
    std::vector<Standing> standings;
    for (Database::Row& row : rows)
        standings.push_back({.id = std::move(row[0]),
                             .name = std::move(row[1]),
                             .score = std::stoll(row[2]),
                             .badge = row.size() > 3 ? std::move(row[3]) : std::string(),
                             .rank = firstRank++});
    return standings;
}

/// The standings before one and from it, read nearest first, as one list in the board's order.
std::vector<Standing> Around(std::vector<Database::Row> before, std::vector<Database::Row> from, std::int64_t rank) {
    // `before` arrives with the nearest first and is turned round. If the centre is at rank 7 and
    // two rows come before it, the list starts at rank 5.
    std::ranges::reverse(before);
    const auto firstRank = rank - static_cast<std::int64_t>(before.size());
    before.insert(before.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
    return StandingsOf(std::move(before), firstRank);
}

/// Rows of the first query, and of the second for as many as the first left.
template <class Query, class More>
std::vector<Database::Row> Then(int count, Query query, More more) {
    // The second query runs only if the first fell short: asked for 5 and given 2, it goes on to
    // ask for 3. The rows join in that order, so the first query must be the one nearer to the
    // centre.
    std::vector<Database::Row> rows = query(count);
    if (std::ssize(rows) < count) {
        std::vector<Database::Row> rest = more(count - static_cast<int>(rows.size()));
        rows.insert(rows.end(), std::make_move_iterator(rest.begin()), std::make_move_iterator(rest.end()));
    }
    return rows;
}

} // namespace

std::vector<Standing> Store::TopPlayers(int count) {
    // `standing > 0` repeats the condition of the partial index, without which SQLite cannot use
    // it. The queries below keep it for that reason even where they also compare the standing with
    // a parameter.
    return StandingsOf(m_Database.Run("SELECT id, json_extract(record, '$.displayName'), standing FROM accounts "
                                      "WHERE standing > 0 ORDER BY standing DESC, rowid LIMIT ?",
                                      std::int64_t{count}),
                       1);
}

std::vector<Standing> Store::PlayersAround(std::string_view playerId, int count) {
    const std::vector<Database::Row> own =
        m_Database.Run("SELECT standing, rowid FROM accounts WHERE id = ? AND standing > 0", playerId);
    // A player without a standing, such as a suspended one, has no place on the board and gets an
    // empty list.
    if (own.empty() || count <= 0)
        return {};
    const std::int64_t score = std::stoll(own[0][0]);
    const std::int64_t row = std::stoll(own[0][1]);
    // Those above are summed by standing. Ties go to the earlier account: they are summed by block up to the
    // player's, and counted along the index within it.
    const std::int64_t block = row >> StandingBlockBits;
    // Row 1300 is in block 2, which starts at row 1024. Ties in blocks 0 and 1 come from the sums,
    // and only rows 1024 to 1299 are counted one by one. This holds as long as StandingBlockBits
    // equals the 9 by which the schema's triggers shift.
    const std::int64_t above =
        std::stoll(m_Database.Value("SELECT coalesce(sum(players), 0) FROM standing_counts WHERE standing > ?", score)
                       .value_or("0")) +
        std::stoll(m_Database
                       .Value("SELECT coalesce(sum(players), 0) FROM standing_blocks WHERE standing = ? AND block < ?",
                              score, block)
                       .value_or("0")) +
        std::stoll(m_Database
                       .Value("SELECT count(*) FROM accounts WHERE standing > 0 AND standing = ? AND rowid >= ? AND "
                              "rowid < ?",
                              score, block << StandingBlockBits, row)
                       .value_or("0"));
    // Up to half the window goes above the player. For a count of 10 that is 4 above and 6 from
    // the player on; for whoever is second it is 1 and 9. Near the foot of the board the list is
    // simply shorter.
    const int beforeCount = static_cast<int>(std::min<std::int64_t>(above, (count - 1) / 2));
    // Nearest first, as Around expects: earlier accounts with the same standing from the latest
    // back, then the next higher standings upwards, where the latest account among ties is the
    // nearest.
    std::vector<Database::Row> before = Then(
        beforeCount,
        [&](int limit) {
            return m_Database.Run("SELECT id, json_extract(record, '$.displayName'), standing FROM accounts WHERE "
                                  "standing > 0 AND standing = ? AND rowid < ? ORDER BY rowid DESC LIMIT ?",
                                  score, row, std::int64_t{limit});
        },
        [&](int limit) {
            return m_Database.Run("SELECT id, json_extract(record, '$.displayName'), standing FROM accounts WHERE "
                                  "standing > 0 AND standing > ? ORDER BY standing, rowid DESC LIMIT ?",
                                  score, std::int64_t{limit});
        });
    // `rowid >= ?` takes in the player's own row, which therefore comes first here and gets the
    // rank above + 1.
    std::vector<Database::Row> from = Then(
        count - beforeCount,
        [&](int limit) {
            return m_Database.Run("SELECT id, json_extract(record, '$.displayName'), standing FROM accounts WHERE "
                                  "standing > 0 AND standing = ? AND rowid >= ? ORDER BY rowid LIMIT ?",
                                  score, row, std::int64_t{limit});
        },
        [&](int limit) {
            return m_Database.Run("SELECT id, json_extract(record, '$.displayName'), standing FROM accounts WHERE "
                                  "standing > 0 AND standing < ? ORDER BY standing DESC, rowid LIMIT ?",
                                  score, std::int64_t{limit});
        });
    return Around(std::move(before), std::move(from), above + 1);
}

std::vector<Standing> Store::FriendStandings(std::string_view playerId) {
    // The player first, then friends by the age of the friendship: ties keep that order.
    std::vector<Database::Row> rows =
        m_Database.Run("SELECT id, json_extract(record, '$.displayName'), standing, 0 FROM accounts "
                       "WHERE id = ?1 AND standing > 0 UNION ALL "
                       "SELECT accounts.id, json_extract(accounts.record, '$.displayName'), accounts.standing, "
                       "friends.rowid FROM friends JOIN accounts ON accounts.id = friends.friend_id "
                       "WHERE friends.player_id = ?1 AND accounts.standing > 0",
                       playerId);
    // The fourth column is 0 for the player and the friendship's rowid for the others, so no two
    // keys are equal and the sort need not be stable. A player at 1200, a friend at 1200 with row
    // 8 and one at 1300 with row 9 sort as friend 9, player, friend 8.
    std::ranges::sort(rows, [](const Database::Row& a, const Database::Row& b) {
        return std::pair(-std::stoll(a[2]), std::stoll(a[3])) < std::pair(-std::stoll(b[2]), std::stoll(b[3]));
    });
    // The column for the order has done its work, and StandingsOf would take a fourth one for the
    // badge. The ranks that follow are among friends, not on the whole board.
    for (Database::Row& row : rows)
        row.pop_back();
    return StandingsOf(std::move(rows), 1);
}

// The badge comes as the JSON text of the object in the record, since guild rows carry a fourth
// column.
std::vector<Standing> Store::TopGuilds(int count) {
    return StandingsOf(m_Database.Run("SELECT id, name, score, json_extract(record, '$.badge') FROM guilds "
                                      "WHERE score > 0 ORDER BY score DESC, rowid LIMIT ?",
                                      std::int64_t{count}),
                       1);
}

std::vector<Standing> Store::GuildsAround(std::string_view guildId, int count) {
    const std::vector<Database::Row> own =
        m_Database.Run("SELECT score, rowid FROM guilds WHERE id = ? AND score > 0", guildId);
    if (own.empty() || count <= 0)
        return {};
    const std::int64_t score = std::stoll(own[0][0]);
    const std::int64_t row = std::stoll(own[0][1]);
    // Guilds have no table of counts like the players' standings, so those above are counted
    // directly: the higher scores, and then the earlier guilds with the same score.
    const std::int64_t above =
        std::stoll(m_Database.Value("SELECT count(*) FROM guilds WHERE score > 0 AND score > ?", score).value_or("0")) +
        std::stoll(
            m_Database.Value("SELECT count(*) FROM guilds WHERE score > 0 AND score = ? AND rowid < ?", score, row)
                .value_or("0"));
    // Shares out the window as PlayersAround does, and the queries below must keep to the same
    // orders for Around to join them.
    const int beforeCount = static_cast<int>(std::min<std::int64_t>(above, (count - 1) / 2));
    std::vector<Database::Row> before = Then(
        beforeCount,
        [&](int limit) {
            return m_Database.Run("SELECT id, name, score, json_extract(record, '$.badge') FROM guilds WHERE "
                                  "score > 0 AND score = ? AND rowid < ? ORDER BY rowid DESC LIMIT ?",
                                  score, row, std::int64_t{limit});
        },
        [&](int limit) {
            return m_Database.Run("SELECT id, name, score, json_extract(record, '$.badge') FROM guilds WHERE "
                                  "score > 0 AND score > ? ORDER BY score, rowid DESC LIMIT ?",
                                  score, std::int64_t{limit});
        });
    std::vector<Database::Row> from = Then(
        count - beforeCount,
        [&](int limit) {
            return m_Database.Run("SELECT id, name, score, json_extract(record, '$.badge') FROM guilds WHERE "
                                  "score > 0 AND score = ? AND rowid >= ? ORDER BY rowid LIMIT ?",
                                  score, row, std::int64_t{limit});
        },
        [&](int limit) {
            return m_Database.Run("SELECT id, name, score, json_extract(record, '$.badge') FROM guilds WHERE "
                                  "score > 0 AND score < ? ORDER BY score DESC, rowid LIMIT ?",
                                  score, std::int64_t{limit});
        });
    return Around(std::move(before), std::move(from), above + 1);
}

// True only the first time for this maker and player, so that a link followed again does not count
// twice.
bool Store::NoteInviteUse(std::string_view makerId, std::string_view playerId) {
    return !m_Database
                .Run("INSERT INTO invite_uses VALUES (?, ?) ON CONFLICT DO NOTHING RETURNING maker_id", makerId,
                     playerId)
                .empty();
}

std::vector<std::string> Store::FriendsOf(std::string_view playerId) {
    std::vector<std::string> ids;
    for (Database::Row& row :
         m_Database.Run("SELECT friend_id FROM friends WHERE player_id = ? ORDER BY rowid", playerId))
        ids.push_back(std::move(row[0]));
    return ids;
}

bool Store::AreFriends(std::string_view playerId, std::string_view otherId) {
    return m_Database.Value("SELECT 1 FROM friends WHERE player_id = ? AND friend_id = ?", playerId, otherId)
        .has_value();
}

void Store::Befriend(std::string_view playerId, std::string_view otherId) {
    // One row each way, because FriendsOf and AreFriends look at player_id alone. For two who are
    // already friends, the old rows stay, with their date and their place in the order.
    m_Database.Run("INSERT OR IGNORE INTO friends VALUES (?, ?, ?)", playerId, otherId, Now());
    m_Database.Run("INSERT OR IGNORE INTO friends VALUES (?, ?, ?)", otherId, playerId, Now());
    // A request may be waiting in either direction, and both are answered by the friendship.
    RemoveFriendRequest(playerId, otherId);
    RemoveFriendRequest(otherId, playerId);
}

bool Store::Unfriend(std::string_view playerId, std::string_view otherId) {
    // Both rows must go, or one side would still see a friend. The result comes from the player's
    // own row, and tells whether there was a friendship to end.
    m_Database.Run("DELETE FROM friends WHERE player_id = ? AND friend_id = ?", otherId, playerId);
    return !m_Database
                .Run("DELETE FROM friends WHERE player_id = ? AND friend_id = ? RETURNING since", playerId, otherId)
                .empty();
}

bool Store::HasFriendRequest(std::string_view fromId, std::string_view toId) {
    return m_Database.Value("SELECT 1 FROM friend_requests WHERE from_id = ? AND to_id = ?", fromId, toId).has_value();
}

// Asking again changes nothing: the first request keeps its time and its place in
// FriendRequestsTo.
void Store::AddFriendRequest(std::string_view fromId, std::string_view toId) {
    m_Database.Run("INSERT OR IGNORE INTO friend_requests VALUES (?, ?, ?)", fromId, toId, Now());
}

bool Store::RemoveFriendRequest(std::string_view fromId, std::string_view toId) {
    return !m_Database.Run("DELETE FROM friend_requests WHERE from_id = ? AND to_id = ? RETURNING sent", fromId, toId)
                .empty();
}

std::vector<std::string> Store::FriendRequestsTo(std::string_view playerId) {
    std::vector<std::string> ids;
    for (Database::Row& row :
         m_Database.Run("SELECT from_id FROM friend_requests WHERE to_id = ? ORDER BY rowid", playerId))
        ids.push_back(std::move(row[0]));
    return ids;
}

std::string Store::InviteOf(std::string_view playerId) {
    // Hex, so that the link carries it as it is.
    m_Database.Run("INSERT OR IGNORE INTO friend_invites VALUES (?, ?)", Crypto::RandomHex(16), playerId);
    // A player has one invite, as player_id is unique. For a player who already has one, the new
    // random id is dropped and the old one returned, so links that were shared before go on
    // working.
    return m_Database.Value("SELECT id FROM friend_invites WHERE player_id = ?", playerId).value();
}

// Looking an invite up does not use it up, so one link serves many players.
std::optional<std::string> Store::MakerOfInvite(std::string_view inviteId) {
    return m_Database.Value("SELECT player_id FROM friend_invites WHERE id = ?", inviteId);
}

void Store::Save(const ChallengeRecord& challenge) {
    // The values go in the order of the table's columns, which is also the order ChallengeOf reads
    // them back in. `started` is stored as 0 or 1.
    m_Database.Run("REPLACE INTO challenges VALUES (?, ?, ?, ?, ?, ?, ?)", challenge.id, challenge.shortCode,
                   challenge.issuerId, challenge.targetId, challenge.gameMode, std::int64_t{challenge.started},
                   challenge.expires);
}

namespace {

// Reads by position from SELECT *, so a column may be added only at the end of the table.
ChallengeRecord ChallengeOf(const Database::Row& row) {
    return {.id = row[0],
            .shortCode = row[1],
            .issuerId = row[2],
            .targetId = row[3],
            .gameMode = row[4],
            .started = row[5] == "1",
            .expires = std::stoll(row[6])};
}

} // namespace

// Finds a challenge that has lapsed too, as long as its row is there; a caller who minds must
// compare `expires` with Now().
std::optional<ChallengeRecord> Store::FindChallenge(std::string_view challengeId) {
    const auto rows = m_Database.Run("SELECT * FROM challenges WHERE id = ?", challengeId);
    return rows.empty() ? std::nullopt : std::optional(ChallengeOf(rows[0]));
}

void Store::DeleteChallenge(std::string_view challengeId) {
    m_Database.Run("DELETE FROM challenges WHERE id = ?", challengeId);
}

// Only lists them, the longest lapsed first. Prune does not touch challenges, so each one comes
// back until DeleteChallenge removes it.
std::vector<ChallengeRecord> Store::LapsedChallenges() {
    std::vector<ChallengeRecord> lapsed;
    for (const Database::Row& row :
         m_Database.Run("SELECT * FROM challenges WHERE expires <= ? ORDER BY expires", Now()))
        lapsed.push_back(ChallengeOf(row));
    return lapsed;
}

void Store::Prune() {
    m_Database.Run("DELETE FROM tokens WHERE expires < ?", Now());
    // A match that expires at 1,000,000 is kept until Now() passes 3,592,000, which is thirty days
    // more.
    m_Database.Run("DELETE FROM matches WHERE expires < ?", Now() - MatchMemorySeconds);
    // Has to follow the deletion of matches, since it finds the replays by their match being gone.
    m_Database.Run("DELETE FROM replays WHERE match_id NOT IN (SELECT id FROM matches)");
    // Once its id is forgotten, a repeated request would pass RememberRequest as new, so the ids
    // must outlast the time in which a game may send one again.
    m_Database.Run("DELETE FROM requests WHERE done < ?", Now() - RequestMemorySeconds);
    // The exact opposite of the `expires > Now()` by which invitations are read, so this deletes
    // just those that already count as absent.
    m_Database.Run("DELETE FROM guild_invitations WHERE expires <= ?", Now());
}

} // namespace Stonefray::Server
