#pragma once

// Push messages: once the app services have started and the player allows notifications, the device's token goes to
// the backend, which can then push to this device; a pushed message that carries a link opens it. On a desktop the
// token is made up on the device and the game's own server sends the messages (see AppServices).

#include "engine/core/GameObject.h"
#include "services/FirebaseManager.h"

namespace Stonefray {

class CloudMessagingManager : public Component {
public:
    /// After every answer of the backend to a registration: whether it took the token.
    static inline thread_local Event<bool> OnPushRegistrationComplete;

    static CloudMessagingManager* Instance() { return EngineLocal<Ref<CloudMessagingManager>>(); }

    bool IsPushRegistered() const { return m_pushRegistered; }
    bool CanRegisterPush() const { return !m_pushToken.empty() && !m_pushRegistered; }

    void Awake() override;
    void Update() override;

    void RegisterGSPush();

private:
    void OnFirebaseInitialised(const FirebaseManager::Result& error);
    void OnNotificationPermissionChanged(bool hasPermission);
    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const AppServices::PushMessage& message);
    void OnRegistered(const std::optional<std::string>& error);

    float PermissionsPollPeriod = 30;

    std::string m_pushToken;
    /// The token that the request in flight carries.
    std::string m_pendingToken;
    bool m_wantInit = false;
    bool m_pushRegistered = false;
    bool m_registrationPending = false;
    bool m_messagingOn = false;
    float m_permissionCheckTimer = 0;

    DESCRIBE(CloudMessagingManager, Component, PermissionsPollPeriod);
    static void DescribeAttributes(auto& type) { type.RequiresFrameworks({"UserNotifications"}); }
};

} // namespace Stonefray
