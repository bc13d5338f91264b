/*
 * Builds a backend request and decides what happens to its reply. The setters change the object in
 * place and return it, so they chain up to a const sender. The senders are layered: Apply goes
 * through Check and Check through Send, which alone reaches the transport. The object may be a
 * temporary, since whatever the reply needs later is copied into the handler.
 */
#include "backend/core/GameRequest.h"

#include "data/profile/PlayerRewardUpdate.h"
#include "foundation/LogFile.h"

namespace Stonefray {

// The request is copied, so the caller's own stays as it was. The attribute list is used up here
// and not kept.
GameRequest::GameRequest(const BackendRequest& request, std::string_view name, Attributes attributes)
    : m_Request(request), m_Name(name) {
    for (const auto& [attribute, value] : attributes)
        m_Request.Set(attribute, value);
}

GameRequest::GameRequest(std::string_view eventKey, Attributes attributes)
    : GameRequest(BackendRequest::LogEvent(eventKey), eventKey, attributes) {}

GameRequest GameRequest::Stock(std::string_view requestClass, Attributes attributes) {
    return {BackendRequest(requestClass), requestClass, attributes};
}

GameRequest& GameRequest::Log(std::string_view line) {
    LogFile::Msg(line);
    return *this;
}

GameRequest& GameRequest::Named(std::string name) {
    m_Name = std::move(name);
    return *this;
}

GameRequest& GameRequest::Limited(int milliseconds) {
    m_Request.SetMaxResponseTimeInMillis(milliseconds);
    return *this;
}

GameRequest& GameRequest::Durable() {
    m_Request.SetDurable(true);
    return *this;
}

GameRequest& GameRequest::OnSoftError(Callback<> action) {
    m_OnSoftError = std::move(action);
    return *this;
}

void GameRequest::Send(ReplyHandler onReply) const {
    Backend& backend = Backend::Instance();
    backend.Transport(m_Request, {&backend, std::move(onReply)});
}

void GameRequest::Check(ReplyHandler onSuccess) const {
    // The name and the soft-error action are captured by value, because the GameRequest may be
    // gone when the reply comes. On an error CheckError gets both, and onSuccess is skipped.
    Send([name = m_Name, onSoftError = m_OnSoftError, onSuccess](const BackendResponse& response) {
        if (!Backend::Instance().CheckError(response, name, onSoftError))
            onSuccess(response);
    });
}

void GameRequest::Check(Callback<> onComplete) const {
    Check([onComplete](const BackendResponse&) { onComplete(); });
}

void GameRequest::Apply(std::function<void(const Json&, const PlayerRewardUpdate&)> onSuccess) const {
    Check([onSuccess](const BackendResponse& response) {
        // The profile is updated while the arguments are evaluated, so onSuccess already sees the
        // new state.
        onSuccess(response.ScriptData(), Backend::Instance().HandlePlayerUpdates(response.ScriptData(), false));
    });
}

void GameRequest::Apply(Callback<> onComplete) const {
    Apply([onComplete](const Json&, const PlayerRewardUpdate&) { onComplete(); });
}

void GameRequest::Apply(RewardCallback onComplete) const {
    Apply([onComplete](const Json&, const PlayerRewardUpdate& reward) { onComplete(reward); });
}

bool ApplyQuietly(const BackendResponse& response) {
    if (!response.HasErrors())
        Backend::Instance().HandlePlayerUpdates(response.ScriptData(), false);
    return !response.HasErrors();
}

} // namespace Stonefray
