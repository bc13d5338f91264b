#pragma once

#include "engine/core/Json.h"
#include "platform/backend/BackendRequest.h"

namespace Stonefray {

struct MatchmakingConfig;

/// What matchmaking needs of the backend: its requests, and the messages with which the server answers a ticket. The
/// backend enters its implementation once it is made; without one, no search can begin.
class IMatchmakingBackend {
public:
    /// Its implementation, which must be an Object, enters itself here.
    static inline thread_local Ref<IMatchmakingBackend> Current;
    static inline thread_local Event<const BackendMessage&> OnMatchFound, OnMatchNotFound;

    virtual ~IMatchmakingBackend() = default;

    /// Asks for the settings with which a game mode finds an opponent; the reply is handed over whatever it says.
    virtual void RequestConfig(const std::string& gameMode, ResponseCallback onReply) = 0;
    /// Hands in a ticket, with what the opponent gets to know of the player and what the match comes back with.
    virtual void HandInTicket(const MatchmakingConfig& config, const Json& participantData, const Json& matchData,
                              ResponseCallback onReply) = 0;
    virtual void WithdrawTicket(const MatchmakingConfig& config) = 0;
    /// True if the reply is an error, which has then been shown.
    virtual bool CheckError(const BackendResponse& response, std::string_view requestType) = 0;
    /// Applies the changes to the profile that a message carries.
    virtual void HandlePlayerUpdates(const Json& scriptData) = 0;
    /// The backend also asks for messages while a ticket is out, because the live channel may miss one.
    virtual void SetPollingEnabled(bool enabled) = 0;
};

} // namespace Stonefray
