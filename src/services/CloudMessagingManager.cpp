/*
 * Gets the device's push token to the backend and opens links that pushed messages carry. Awake
 * waits for Firebase; after that, permission is checked repeatedly until it is granted, which
 * hooks up the token and message events. A token is sent on arrival if the backend is logged in,
 * and otherwise when a login has loaded. One registration runs at a time, and m_pendingToken
 * remembers what it carried so that the answer can be compared with the token now held.
 */
#include "services/CloudMessagingManager.h"

#include "engine/core/Time.h"
#include "foundation/LogFile.h"
#include "foundation/PersistentInstance.h"
#include "services/DeepLinkHandler.h"
#include "services/IServicesBackend.h"
#include "services/NotificationManager.h"

namespace Stonefray {

void CloudMessagingManager::Awake() {
    if (!ClaimPersistentInstance(*this))
        return;
    FirebaseManager::OnInitialiseResult.Add(this, &CloudMessagingManager::OnFirebaseInitialised);
}

void CloudMessagingManager::OnFirebaseInitialised(const FirebaseManager::Result& error) {
    if (error) {
        LogFile::Msg("Failed to initialise Firebase. Cannot register for push");
        return;
    }
    // The app services start again at every login; the handlers are already in place after the first.
    if (m_messagingOn)
        return;
    m_wantInit = true;
    Event<bool>& permission = NotificationManager::Instance().OnNotificationPermissionChanged;
    // The services may restart before permission is granted and come here again; removing first
    // keeps a single subscription.
    permission.Remove(this, &CloudMessagingManager::OnNotificationPermissionChanged);
    permission.Add(this, &CloudMessagingManager::OnNotificationPermissionChanged);
    // The return value is not used: the work goes on only when the event subscribed to above is
    // raised.
    NotificationManager::Instance().AreNotificationsEnabled();
}

void CloudMessagingManager::Update() {
    if (!m_wantInit)
        return;
    m_permissionCheckTimer += Time::Delta();
    if (m_permissionCheckTimer >= PermissionsPollPeriod) {
        m_permissionCheckTimer = 0;
        NotificationManager::Instance().AreNotificationsEnabled();
    }
}

void CloudMessagingManager::OnNotificationPermissionChanged(bool hasPermission) {
    AppServices& services = AppServices::Instance();
    // Passed on at each change, also once messaging is on. The steps below run for the first grant
    // only.
    services.SetTokenRegistrationOnInit(hasPermission);
    if (!m_wantInit || !hasPermission)
        return;
    Log::Info("Push permission granted, initialising Firebase Cloud messaging");
    // Stops the polling in Update and makes later permission events return above, so the handlers
    // are added once.
    m_wantInit = false;
    m_messagingOn = true;
    services.OnTokenReceived.Add(this, &CloudMessagingManager::OnTokenReceived);
    services.OnMessageReceived.Add(this, &CloudMessagingManager::OnMessageReceived);
    // Each login registers the token again, once its loading is done.
    IServicesBackend::OnLoadComplete.Add(this, &CloudMessagingManager::RegisterGSPush);
    services.SetTokenRegistrationOnInit(true);
}

void CloudMessagingManager::OnTokenReceived(const std::string& token) {
    Log::Info("Received a registration token for push messages");
    // The backend has not confirmed a changed token; the same token arriving again keeps its
    // state.
    if (token != m_pushToken)
        m_pushRegistered = false;
    m_pushToken = token;
    if (const IServicesBackend* backend = IServicesBackend::Current; backend && backend->IsLoggedIn())
        RegisterGSPush();
}

void CloudMessagingManager::RegisterGSPush() {
    IServicesBackend* backend = IServicesBackend::Current;
    if (m_registrationPending || m_pushToken.empty() || !backend)
        return;
    // Set before the call, so that an answer given inside it finds the state complete.
    m_registrationPending = true;
    m_pendingToken = m_pushToken;
    backend->RegisterPushToken(m_pendingToken, {this, &CloudMessagingManager::OnRegistered});
}

void CloudMessagingManager::OnRegistered(const std::optional<std::string>& error) {
    m_registrationPending = false;
    // Success counts only for the token still held: if A was sent and B came since, the answer for
    // A leaves m_pushRegistered false.
    if (error) {
        Log::Info("Failed to register push with gamesparks: {}", *error);
    } else if (m_pendingToken == m_pushToken) {
        Log::Info("Successfully registered for firebase push");
        m_pushRegistered = true;
    }
    OnPushRegistrationComplete(!error || error->empty());
    // A token that came while the request was on its way has yet to be sent.
    if (m_pendingToken != m_pushToken)
        RegisterGSPush();
}

void CloudMessagingManager::OnMessageReceived(const AppServices::PushMessage& message) {
    Log::Info("Got a firebase message from: {}", message.From);
    for (const auto& [key, value] : message.Data)
        Log::Info("Message data: {}:{}", key, value);
    const std::string* link = message.Data.Find("link");
    // A message shown as a notification opens its link only once the player has opened it; one
    // without a notification does so on arrival. A link that starts with "$" is ignored.
    if ((!message.HasNotification || message.NotificationOpened) && link && !link->starts_with("$"))
        if (DeepLinkHandler* links = DeepLinkHandler::Instance())
            links->HandleURL(*link);
}

} // namespace Stonefray
