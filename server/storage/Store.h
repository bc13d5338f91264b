#pragma once

// Everything that the server remembers. The running server and the operator's commands each open their own Store on
// the one database, which is all the channel that they need between them.

#include "server/storage/Database.h"
#include "server/storage/OperatorSettings.h"

#include <map>

namespace Stonefray::Server {

struct Account;
struct ChatEntry;
struct GuildQuery;
struct GuildRecord;
struct MatchRecord;

enum class TokenPurpose { Session, Relay, Upload };

/// A friend's challenge to a match. Until it starts it waits for the friend's answer; then it names the two who may
/// meet in its private match.
struct ChallengeRecord {
    std::string id;
    std::string shortCode;
    std::string issuerId;
    std::string targetId;
    std::string gameMode;
    bool started = false;
    std::int64_t expires = 0;

    bool Involves(std::string_view playerId) const { return playerId == issuerId || playerId == targetId; }
};

/// What a guild and a player have pending between them: the guild's invitation, or the player's request to join.
enum class Invitation { FromGuild, ToJoin };

struct PendingInvitation {
    /// Unix seconds.
    std::int64_t lapses = 0;
    /// The index of a request's line in the guild's chat.
    int message = -1;
};

/// A player whose invitation or request waits, with the experience that they have played for.
struct WaitingPlayer {
    std::string playerId;
    int xp = 0;
    PendingInvitation pending;
};

/// One line of a board, and its place from 1.
struct Standing {
    std::string id;
    std::string name;
    std::int64_t score = 0;
    /// A guild's badge as JSON text; players have none.
    std::string badge;
    std::int64_t rank = 0;
};

class Store {
public:
    explicit Store(const std::filesystem::path& folder);

    [[nodiscard]] Database::Transaction Begin() { return Database::Transaction(m_Database); }

    const OperatorSettings& Settings() const { return m_Settings; }
    void Save(const OperatorSettings& settings);
    /// Takes up what the operator has changed. False if nobody else has written since the last call.
    bool Refresh();
    /// The server's clock, in Unix seconds.
    std::int64_t Now() const;

    std::vector<std::string> PlayerIds();
    std::optional<Account> FindAccount(std::string_view playerId);
    std::optional<Account> FindAccountOfDevice(std::string_view deviceId);
    void Add(const Account& account, std::string_view deviceId);
    /// Counts up from 1 with each account that is added.
    std::int64_t NextAccountNumber();
    void Save(const Account& account);
    /// Notes that a request has changed the account. False if it already has: a game sends a request again when it
    /// cannot tell whether the first copy arrived, and the copy must not take effect twice.
    [[nodiscard]] bool RememberRequest(std::string_view playerId, std::string_view requestId);

    /// Only a token's hash is kept, so this is the one chance to see it.
    std::string IssueToken(TokenPurpose purpose, std::string_view subject, std::int64_t expires);
    std::optional<std::string> SubjectOfToken(TokenPurpose purpose, std::string_view token);
    void RevokeTokens(TokenPurpose purpose, std::string_view subject);

    /// Oldest first.
    std::vector<std::string> MatchIds();
    std::optional<MatchRecord> FindMatch(std::string_view matchId);
    void Save(const MatchRecord& match);
    /// A player's record of the match. The first that each player sends stays: false for any later one.
    bool SaveReplay(std::string_view matchId, std::string_view playerId, const Json& replay);
    /// The first record that arrived, or null if there is none.
    Json FindReplay(std::string_view matchId);
    /// Each record, by the player who sent it.
    std::map<std::string, Json> ReplaysOf(std::string_view matchId);

    /// Keeps a message until its player can be told.
    void Post(std::string_view playerId, const Json& message);
    /// Those posted to since the last call, who may be online and waiting.
    std::vector<std::string> TakeRecipients();
    /// Oldest first.
    std::vector<Json> WaitingMessages(std::string_view playerId);
    /// False if that player has no such message.
    bool Dismiss(std::string_view playerId, std::string_view messageId);
    void DismissAll(std::string_view playerId);

    /// Oldest friendship first.
    std::vector<std::string> FriendsOf(std::string_view playerId);
    bool AreFriends(std::string_view playerId, std::string_view otherId);
    /// Both ways at once, and whatever either had asked of the other is settled by it.
    void Befriend(std::string_view playerId, std::string_view otherId);
    /// False if they were not friends.
    bool Unfriend(std::string_view playerId, std::string_view otherId);
    bool HasFriendRequest(std::string_view fromId, std::string_view toId);
    void AddFriendRequest(std::string_view fromId, std::string_view toId);
    /// False if there was none.
    bool RemoveFriendRequest(std::string_view fromId, std::string_view toId);
    /// Those who have asked the player, oldest first.
    std::vector<std::string> FriendRequestsTo(std::string_view playerId);
    /// The player's own invite link id, made on the first call and the same ever after.
    std::string InviteOf(std::string_view playerId);
    std::optional<std::string> MakerOfInvite(std::string_view inviteId);

    void Save(const ChallengeRecord& challenge);
    std::optional<ChallengeRecord> FindChallenge(std::string_view challengeId);
    void DeleteChallenge(std::string_view challengeId);
    /// Those whose time has run out by now.
    std::vector<ChallengeRecord> LapsedChallenges();

    /// An event that is already there is ignored.
    void AddAnalyticsEvent(std::string_view sessionId, std::int64_t sequence, std::string_view installId,
                           std::string_view channel, std::string_view line);
    std::int64_t AnalyticsBytesOf(std::string_view installId);
    std::vector<std::string> AnalyticsEvents();

    /// Keeps the latest MaxPromoEvents of them.
    void AddPromoEvent(const Json& event);
    /// Oldest first.
    std::vector<Json> PromoEvents();
    static constexpr int MaxPromoEvents = 100'000;

    /// Oldest first. Each is an article as the game reads it, with its id.
    std::vector<Json> NewsArticles();
    /// Gives the article's id, which is never 0. An article with an id replaces that one, if there is one.
    int SaveNews(Json article);
    /// By article id: whether the player has read it and liked it.
    std::vector<std::tuple<int, bool, bool>> NewsMarksOf(std::string_view playerId);
    void MarkNews(std::string_view playerId, int newsId, bool read, bool liked);

    /// The messages in the player's inbox that have not been answered, oldest first.
    std::vector<Json> InboxOf(std::string_view playerId);
    void PostToInbox(std::string_view playerId, const Json& message);
    /// Takes the message out of the inbox. None if that player has no such message, or has answered it already.
    std::optional<Json> TakeFromInbox(std::string_view playerId, std::string_view messageId);

    /// One that has not lapsed.
    std::optional<PendingInvitation> FindInvitation(Invitation kind, std::string_view guildId,
                                                    std::string_view playerId);
    /// Replaces one that there was.
    void SaveInvitation(Invitation kind, std::string_view guildId, std::string_view playerId,
                        const PendingInvitation& invitation);
    void RemoveInvitation(Invitation kind, std::string_view guildId, std::string_view playerId);
    /// Those that have not lapsed, of the guild and of the player.
    int InvitationsOfGuild(Invitation kind, std::string_view guildId);
    int InvitationsOfPlayer(Invitation kind, std::string_view playerId);
    /// Of the guild's that have not lapsed, the one whose player has the least experience, and of those the one that
    /// lapses first, or was asked first. None if there are none.
    std::optional<WaitingPlayer> LeastPlayedWaiting(Invitation kind, std::string_view guildId);

    /// The players with a standing, the highest first.
    std::vector<Standing> TopPlayers(int count);
    /// Up to `count` standings about the player's, which comes after half of the others when it can. None if the
    /// player has no standing.
    std::vector<Standing> PlayersAround(std::string_view playerId, int count);
    /// The player and their friends, each with their standing among them.
    std::vector<Standing> FriendStandings(std::string_view playerId);
    std::vector<Standing> TopGuilds(int count);
    std::vector<Standing> GuildsAround(std::string_view guildId, int count);

    /// Notes that a player has taken up the maker's invite link. False if they had before.
    [[nodiscard]] bool NoteInviteUse(std::string_view makerId, std::string_view playerId);

    std::optional<GuildRecord> FindGuild(std::string_view guildId);
    /// Whatever its case, in any script.
    bool IsGuildNameTaken(std::string_view name);
    void Save(const GuildRecord& guild);
    /// With its chat and its invitations.
    void DeleteGuild(std::string_view guildId);
    /// The highest scores first.
    std::vector<GuildRecord> FindGuilds(const GuildQuery& query);

    /// Replaces the message's earlier version.
    void Save(const ChatEntry& message);
    /// Null if the room has no such message.
    Json FindChatMessage(std::string_view roomId, int index);
    /// The newest `limit` of those after the index, oldest first.
    std::vector<Json> ChatMessagesAfter(std::string_view roomId, int index, int limit);

    /// Forgets expired tokens, old matches and the requests that no game can send again.
    void Prune();

private:
    Database m_Database;
    OperatorSettings m_Settings;
    std::vector<std::string> m_Recipients;
};

} // namespace Stonefray::Server
