#pragma once

// Finds an opponent through the backend: asks for the mode's settings, hands in a ticket, and waits to be told. The
// backend decides when to offer the computer and when to give up, so there is no time limit here. There is one search
// at a time: a new one replaces the last.

#include "battle/sim/MatchDetails.h"
#include "engine/core/Describe.h"
#include "engine/core/Event.h"

namespace Stonefray {

class BackendMessage;
class BackendResponse;
class MatchInstance;
class StonefrayUser;
namespace Analytics::Events {
struct timed_event_matchmaking;
}

class MatchMaking : public Object {
public:
    enum class ErrorCode { NetworkError, TimedOut };
    DESCRIBE_NESTED_ENUM(ErrorCode, NetworkError, TimedOut);
    /// Each is also the name of a row of the game-mode table.
    enum class GameMode { arena, friendly, tutorial, training_match, casual };
    DESCRIBE_NESTED_ENUM(GameMode, arena, friendly, tutorial, training_match, casual);

    using Challenge = MatchChallenge;
    using MatchFound = Callback<const std::shared_ptr<MatchInstance>&>;
    using MatchMakingFailure = Callback<ErrorCode>;

    static MatchMaking& Instance();
    MatchMaking();
    ~MatchMaking() override;

    /// What the opponent gets to know of a player.
    static Json SharedParticipantData(const StonefrayUser& forUser);

    /// Arena 0 leaves the choice to the match. A mode that has an arena of its own overrides it.
    void FindMatch(int forcedArenaId, const std::string& gameMode, const Challenge& challenge, MatchFound onMatchFound,
                   MatchMakingFailure onFailure);
    void FindMatchWithConfig(MatchData matchData, const MatchmakingConfig& config, MatchFound onMatchFound,
                             MatchMakingFailure onFailure);
    /// Neither callback is called.
    void CancelMatchMaking();

private:
    struct Search {
        /// Replies that were meant for another search are ignored.
        int id = 0;
        MatchFound onMatchFound;
        MatchMakingFailure onFailure;
        /// Once the ticket has been handed in.
        std::optional<MatchmakingConfig> config;
    };

    void OnConfigReply(int searchId, MatchData matchData, const BackendResponse& response);
    void OnTicketReply(int searchId, const BackendResponse& response);
    void OnMatchFoundMessage(const BackendMessage& message);
    void OnMatchNotFoundMessage(const BackendMessage& message);
    Search EndSearch();

    Search m_Search;
    int m_SearchesBegun = 0;
    std::unique_ptr<Analytics::Events::timed_event_matchmaking> m_matchMakingAnalytic;
};

} // namespace Stonefray
