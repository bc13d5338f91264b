#pragma once

#include "engine/core/Event.h"

namespace Stonefray {

struct GameCompleteResponse;
class MatchInstance;
struct SerialisableState;

/// What a battle needs of the backend. Without one, as in the soak, a match is played for nothing.
class IMatchBackend {
public:
    /// Its implementation, which must be an Object, enters itself here.
    static inline thread_local Ref<IMatchBackend> Current;
    /// The player has been logged in again while the game was running.
    static inline thread_local Event<> OnLoginComplete;
    /// The opponent has quit the match with this id, as the server has it.
    static inline thread_local Event<const std::string&> OnOpponentQuit;

    virtual ~IMatchBackend() = default;

    virtual void GameComplete(MatchInstance& match, Callback<const GameCompleteResponse&> onComplete) = 0;
    virtual void UpdatePlayerGameState(MatchInstance& match) = 0;
    virtual void SubmitReplay(const SerialisableState& state) = 0;
    /// Asks the server to end a match that no device can take up again, without a result, and replies whether it has.
    /// A match that it ends is also explained to the player.
    virtual void VoidMatch(const std::string& matchId, Callback<bool> onReply) = 0;
    /// Replies with the id of the player's running match, or an empty one.
    virtual void GetCurrentMatch(Callback<const std::string&> onReply) = 0;
    /// Shows the connection-lost error, which takes the player back to the login.
    virtual void ReportConnectionError(std::string_view requestType) = 0;
    virtual void RestartApp() = 0;
};

} // namespace Stonefray
