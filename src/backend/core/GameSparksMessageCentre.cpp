/*
 * Routes pushed messages from the backend connection to the game's static events, letting each id
 * through once, except for the end of a session. Awake maps the message classes to the events.
 * While polling is enabled, Update also fetches the stored message list every few seconds, hands
 * unseen entries to the same connection and dismisses those it delivered. Both ways share the set
 * of processed ids, which is never emptied, so an id stays known for as long as the component
 * lives.
 */
#include "backend/core/GameSparksMessageCentre.h"

#include "backend/core/GameRequest.h"
#include "data/profile/PlayerRewardUpdate.h"
#include "engine/core/EngineLocal.h"
#include "foundation/LogFile.h"
#include "platform/backend/BackendConnection.h"

namespace Stonefray {

using namespace BackendData;

namespace {

/// A poll gives up before the next one is due.
constexpr int PollLimitMS = static_cast<int>((GameSparksMessageCentre::PollingDelay - 1) * 1000);

// Lives in EngineLocal and not in the component, so that the static switch works without an
// instance.
struct Polling {
    bool enabled = false;
};

void Dismiss(const std::vector<std::string>& messageIds) {
    GameRequest::Stock("DismissMultipleMessagesRequest", {{"messageIds", messageIds}})
        .Send([](const BackendResponse& response) {
            LogFile::MsgFormat("MessageCentre dismissed {0} messages.",
                               ValueAt<int>(response.BaseData(), "messagesDismissed"));
        });
}

} // namespace

bool GameSparksMessageCentre::PollingEnabled() {
    return EngineLocal<Polling>().enabled;
}

void GameSparksMessageCentre::SetPollingEnabled(bool enabled) {
    EngineLocal<Polling>().enabled = enabled;
    LogFile::MsgFormat("GameSparksMessageCentre polling {0}", enabled ? "enabled" : "disabled");
}

void GameSparksMessageCentre::Awake() {
    const std::pair<std::string_view, MessageEvent*> routes[] = {
        {".ScriptMessage_ForceRelogin", &OnForceReloginMessage},
        {".ScriptMessage_PushUpdate", &OnPushUpdateMessage},
        {".ScriptMessage_ConsoleCommand", &OnConsoleCommandMessage},
        {".ScriptMessage_RequestLog", &OnRequestLogMessage},
        {".ScriptMessage_FriendStatusChanged", &OnFriendStatusChangedMessage},
        {".ScriptMessage_FriendRemoved", &OnFriendRemovedMessage},
        {".ScriptMessage_AcceptedFriendRequest", &OnAcceptFriendRequestMessage},
        {".ScriptMessage_friendRequestMessage", &OnFriendRequestMessage},
        {".ScriptMessage_RejectFriendRequest", &OnFriendRequestRejectedMessage},
        {".ScriptMessage_ChatMessage", &OnChatMessage},
        {".ScriptMessage_BulkChatMessage", &OnBulkChatMessage},
        {".ScriptMessage_GuildDetailsUpdated", &OnGuildDetailsUpdated},
        {".ScriptMessage_InboxMessage", &OnInboxMessage},
        {".ScriptMessage_GenericPush", &OnGenericPushMessage},
        {Protocol::MatchFoundMessage, &OnMatchFoundMessage},
        {Protocol::MatchNotFoundMessage, &OnMatchNotFoundMessage},
        {".ChallengeIssuedMessage", &OnChallengeIssued},
        {".ChallengeAcceptedMessage", &OnChallengeAccepted},
        {".ChallengeDeclinedMessage", &OnChallengeDeclined},
        {".ChallengeWithdrawnMessage", &OnChallengeWithdrawn},
        {".ChallengeLapsedMessage", &OnChallengeLapsed},
        {".ChallengeExpiredMessage", &OnChallengeExpired},
        {".ChallengeDrawnMessage", &OnChallengeDrawn},
        {".ChallengeWonMessage", &OnChallengeWon},
        {".ChallengeStartedMessage", &OnChallengeStarted},
    };
    BackendConnection& connection = BackendConnection::Instance();
    // The handler copies the event's pointer out of the table, which is gone once Awake returns.
    for (const auto& route : routes)
        connection.OnMessage(route.first).Add(this, [this, event = route.second](const BackendMessage& message) {
            if (IsNew(message))
                (*event)(message);
        });
    // A plain script message has no event of its own: its data goes straight into the profile.
    connection.OnMessage(".ScriptMessage").Add(this, [this](const BackendMessage& message) {
        if (IsNew(message))
            Backend::Instance().HandlePlayerUpdates(message.Data(), false);
    });
    connection.OnMessage(Protocol::SessionTerminatedMessage).Add(this, [](const BackendMessage& message) {
        OnSessionTerminated(message);
    });
}

void GameSparksMessageCentre::Update() {
    if (!PollingEnabled())
        return;
    // The countdown starts at 0, so the first frame with polling on polls at once. With frames of
    // 0.5, the delay of 4 is used up in eight frames and the ninth polls again. While polling is
    // off, the countdown stands still.
    if (m_PollingCountdown > 0) {
        m_PollingCountdown -= Time::Delta();
        return;
    }
    m_PollingCountdown = PollingDelay;
    PollForMessages();
}

void GameSparksMessageCentre::PollForMessages() {
    GameRequest::Stock("ListMessageDetailRequest")
        .Limited(PollLimitMS)
        .Send(ResponseCallback(this, &GameSparksMessageCentre::OnPolled));
}

void GameSparksMessageCentre::OnPolled(const BackendResponse& response) {
    // A failed poll is dropped without a word, and the countdown brings the next one.
    if (response.HasErrors())
        return;
    std::vector<std::string> delivered;
    for (const Json& entry : ListAt(response.BaseData(), "messageList")) {
        if (ValueAt<bool>(entry, "seen"))
            continue;
        const auto id = ValueAt<std::string>(entry, "id");
        // An entry without an id can be neither remembered nor dismissed, so it is only logged.
        if (id.empty()) {
            LogFile::Msg("Warning: Message w/o Id");
        } else if (!m_ProcessedMessages.contains(id)) {
            if (Process(BackendMessage(ObjectAt(entry, "message"))))
                delivered.push_back(id);
            // Inserted only after Process, because IsNew in the handlers would otherwise find the
            // id and swallow the message. An unknown class is remembered too, so it is logged once
            // and not at every poll, but it is not dismissed.
            m_ProcessedMessages.insert(id);
        }
    }
    if (!delivered.empty())
        Dismiss(delivered);
}

bool GameSparksMessageCentre::Process(const BackendMessage& message) {
    if (!BackendConnection::IsKnownMessage(message.ClassTag())) {
        LogFile::MsgFormat("Unknown GSMessage: {0}", message.ClassTag());
        return false;
    }
    LogFile::MsgFormat("GameSparksMessageCentre processing {0}", message.ClassTag());
    BackendConnection::Instance().Deliver(message);
    return true;
}

} // namespace Stonefray
