#pragma once

#include "engine/core/Component.h"
#include "platform/backend/BackendMessage.h"

#include <set>

namespace Stonefray {

/// Hands each pushed message to the game once, whether it came live, through polling or both.
class GameSparksMessageCentre : public Component {
public:
    using MessageEvent = Event<const BackendMessage&>;

    static constexpr float PollingDelay = 4;

    static inline thread_local MessageEvent OnForceReloginMessage, OnPushUpdateMessage, OnConsoleCommandMessage,
        OnRequestLogMessage;
    static inline thread_local MessageEvent OnFriendStatusChangedMessage, OnFriendRemovedMessage,
        OnAcceptFriendRequestMessage;
    static inline thread_local MessageEvent OnFriendRequestMessage, OnFriendRequestRejectedMessage;
    static inline thread_local MessageEvent OnChatMessage, OnBulkChatMessage, OnGuildDetailsUpdated, OnInboxMessage;
    static inline thread_local MessageEvent OnMatchFoundMessage, OnMatchNotFoundMessage;
    /// What the operator pushes to a device, which on a desktop stands in for the push service.
    static inline thread_local MessageEvent OnGenericPushMessage;
    static inline thread_local MessageEvent OnChallengeIssued, OnChallengeAccepted, OnChallengeDeclined,
        OnChallengeWithdrawn, OnChallengeLapsed, OnChallengeExpired, OnChallengeDrawn, OnChallengeWon,
        OnChallengeStarted;
    /// Raised every time, even for a message seen before.
    static inline thread_local MessageEvent OnSessionTerminated;

    /// Matchmaking turns polling on while it waits, because the live channel may miss a message.
    static bool PollingEnabled();
    static void SetPollingEnabled(bool enabled);

    void Awake() override;
    void Update() override;
    void PollForMessages();

private:
    void OnPolled(const BackendResponse& response);
    /// False if the backend has no such class of message.
    bool Process(const BackendMessage& message);
    bool IsNew(const BackendMessage& message) { return m_ProcessedMessages.insert(message.MessageId()).second; }

    std::set<std::string> m_ProcessedMessages;
    float m_PollingCountdown = 0;

    DESCRIBE(GameSparksMessageCentre, Component);
};

} // namespace Stonefray
