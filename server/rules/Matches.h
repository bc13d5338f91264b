#pragma once

#include "data/tables/GameModesTable.h"

#include "server/rules/Request.h"
#include "server/storage/MatchRecord.h"

namespace Stonefray {
struct ArenaRow;
}

namespace Stonefray::Server {

struct CheckVerdict;

// No reported figure counts beyond these, which a real match could reach.
constexpr int MaxHeartsCounted = 5;
constexpr int MaxLinesCounted = 5;
constexpr int MaxBlocksCounted = 200;

/// Refuses a mode that cannot be played.
std::shared_ptr<const GameModesTable::GameMode> RequireMode(const GameTables& tables, const std::string& name);
/// The modes that are always played against the computer.
bool IsComputerMode(std::string_view name);
/// The "ai" of a matchmaking config: an opponent to suit the player's rating.
Json PickComputerOpponent(Realm& realm, const Account& account, const std::string& mode);
/// The group in which a game of that version searches for an opponent in that mode: only games that run the same code
/// on the same tables stay in step. Refuses a version that is not the server's own.
std::string MatchmakingGroup(const Realm& realm, const std::string& mode, std::string_view versionHash);
/// Whether the group is the one that MatchmakingGroup gives for the server's version.
bool IsMatchmakingGroup(const Realm& realm, const std::string& mode, std::string_view group);
/// Whether the player's rating could have given them that persona, so that a game may keep an opponent it was offered
/// but cannot pick an easier one.
bool IsPersonaWithinReach(const Realm& realm, const Account& account, const std::string& mode, int personaId);
/// Keeps the account's run of losses up to date with a Battle that the server has taken as played.
void CountLosingRun(Account& account, Outcome outcome);
/// The furthest arena that the player has reached, which sets the fee and the pay. None without an arena table.
const ArenaRow* ArenaOf(const Account& account, const GameTables& tables);

/// Takes the arena's entry fee for a match of that mode, if it has one. Refuses a player who cannot pay it.
void ChargeEntryFee(Account& account, const GameTables& tables, const std::string& mode);
/// Gives back what ChargeEntryFee took.
void RefundEntryFee(Account& account, const GameTables& tables, const std::string& mode);

/// Refuses a match that the player had no part in.
MatchRecord RequireOwnMatch(const Request& request, const std::string& matchId);
/// The match that the player could still go back to.
std::optional<MatchRecord> UnfinishedMatch(Realm& realm, const Account& account);
/// What became of asking for a match to be played again.
enum class CheckStart {
    /// It is queued or under way, or needs none; or, unless asked at once, it waits for the others' records; or,
    /// asked at once, it waits for the end of a match that may still be going on.
    Begun,
    /// Every check thread is busy and the queue is full: nothing is begun.
    Busy,
    /// Nothing to play it on: no record of its player's turns against the computer, or between people nothing that
    /// the relay passed on from a side.
    Unrecorded,
};
/// Has the match played again once every person in it has sent a record, if only for now while it may still be going
/// on; with `evenIfIncomplete`, on what there is, once nothing more of the match can come.
CheckStart CheckOnceRecorded(Realm& realm, const MatchRecord& match, const Account& reporter,
                             bool evenIfIncomplete = false);
/// Keeps what playing the match again decided, so that its reports are paid on it.
void RecordCheck(Realm& realm, const CheckVerdict& verdict);
/// The body of a match-found message, with a new token for the player's seat at the relay.
Json MatchInvitation(Realm& realm, const MatchRecord& match, const std::string& playerId,
                     const ServerAddress& reachedAt);

/// Ends a match that no device can take up again, without a result: nobody wins or loses, the ratings stay, and each
/// player has the entry fee back. True if the match is void, now or already. A match that this run of the server
/// started, or that somebody has reported on, is left as it is: its turns are still to be had, or it has a result.
bool VoidLostMatch(Realm& realm, MatchRecord& match, Account& asker);
/// The voided match that the player's game has not yet been told of, which the player is then done with.
std::optional<std::string> TakeVoidedMatch(Realm& realm, Account& account);

/// Counts each side that the relay finds away for the seat's grace, while the other waits on it, as having quit, and
/// tells the other, whose game then ends the match as won. Only in matches that this run of the server started, whose
/// turns its relay has heard from the first.
void SettleEmptySeats(Realm& realm);
/// Counts the player's last match as lost if they left it unreported and the opponent went on to win.
void SettleDesertedMatch(Realm& realm, Account& account);

} // namespace Stonefray::Server
