#pragma once

#include "backend/core/Backend.h"
#include "backend/core/BackendData.h"

#include <nlohmann/json.hpp>

namespace Stonefray {

/// A request and the road that its reply takes, in one expression. For source files only.
///
///     GameRequest("SkipQuest", {{"Slot", slot}}).Log("Send SkipQuest").Apply(onComplete);
///
/// The functions given to Send, Check and Apply run whenever the reply comes: they must capture objects by Callback or
/// by Ref.
class GameRequest {
public:
    using Attributes = std::initializer_list<std::pair<std::string_view, Json>>;
    using ReplyHandler = std::function<void(const BackendResponse&)>;

    /// One of the game's own events.
    explicit GameRequest(std::string_view eventKey, Attributes attributes = {});
    GameRequest(const BackendRequest& request, std::string_view name, Attributes attributes = {});
    /// One of the backend's standard requests, by its class.
    static GameRequest Stock(std::string_view requestClass, Attributes attributes = {});

    /// Writes the line to the log file now.
    GameRequest& Log(std::string_view line);
    /// What logs and analytics call the request, if not its key.
    GameRequest& Named(std::string name);
    GameRequest& Limited(int milliseconds = Backend::s_DefaultMaxResponseTimeMS);
    GameRequest& Durable();
    GameRequest& OnSoftError(Callback<> action);

    /// Hands over the reply, whatever it says.
    void Send(ReplyHandler onReply = {}) const;
    /// Shows the player an error, or else hands over the reply.
    void Check(ReplyHandler onSuccess) const;
    void Check(Callback<> onComplete = {}) const;
    /// Like Check, but first applies the reply to the profile.
    void Apply(std::function<void(const Json& scriptData, const PlayerRewardUpdate& reward)> onSuccess) const;
    void Apply(Callback<> onComplete) const;
    void Apply(RewardCallback onComplete) const;

private:
    BackendRequest m_Request;
    std::string m_Name;
    Callback<> m_OnSoftError;
};

/// For requests whose errors the player is not shown: applies a reply that has none, and says whether it did.
bool ApplyQuietly(const BackendResponse& response);

} // namespace Stonefray
