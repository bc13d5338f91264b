/*
 * Carries out the login steps up to the profile: remote configuration, consent, connection with
 * sign-in, and login. A job starts its work in Begin and ends with Complete or Fail, often from a
 * callback that arrives later. The connection job is also polled, since it has to watch
 * maintenance and availability while the sign-in runs. A failed fetch of the remote configuration
 * lets the login go on, while a consent popup that cannot be found or a service that stays
 * unavailable ends it.
 */
#include "backend/startup/LoginJobs.h"

#include "backend/auth/SocialLogin.h"
#include "backend/core/Backend.h"
#include "backend/core/GameSparksManager.h"
#include "backend/startup/DeviceIdPopup.h"
#include "backend/startup/GDPRPopup.h"
#include "backend/startup/MaintenanceModeWatcher.h"
#include "backend/wrappers/Login.h"
#include "data/constants/Profile.h"
#include "engine/core/Files.h"
#include "foundation/LogFile.h"
#include "platform/backend/BackendConnection.h"
#include "services/OnboardingTracker.h"
#include "services/analytics/events/CardEvents.h"
#include "ui/screens/LoadingScreen.h"
#include "ui/screens/ScreenRegistry.h"

namespace Stonefray {

void LoadingJob_RemoteConfig::Begin() {
    SetStateText(LoadingScreenText::Text_RemoteConfig);
    FirebaseManager* services = FirebaseManager::Instance();
    if (!services) {
        LogFile::Msg("[RemoteConfigJob] Failed to get FirebaseManager instance");
        return Complete();
    }
    // Registered before Init, so that a result raised inside that call would be heard too.
    FirebaseManager::OnInitialiseResult.Add(this, &LoadingJob_RemoteConfig::OnFirebaseInitResult);
    services->Init();
}

void LoadingJob_RemoteConfig::OnFirebaseInitResult(const FirebaseManager::Result& error) {
    using enum FirebaseManager::InitialiseError;
    FirebaseManager::OnInitialiseResult.RemoveAll(this);
    const std::string codeName(error ? EnumName(error->Code) : "no error");
    LogFile::MsgFormat("[RemoteConfigJob] OnFirebaseInitResult: {0}", codeName);

    // An empty error means success. These three codes say that the services on the device are
    // missing, outdated or being updated; the player is told and the login stops. After any other
    // error the job completes without a fetch.
    if (error && (error->Code == UnavailableMissing || error->Code == UnavailableUpdateRequired ||
                  error->Code == UnavailableUpdating)) {
        Backend::Instance().OnError("TEXT_MUST_UPDATE_FIREBASE", nullptr, "FirebaseError_" + codeName);
        Fail();
    } else if (error) {
        LogFile::MsgFormat("[RemoteConfigJob] Firebase Init error: {0} - {1}", codeName, error->Message);
        Complete();
    } else if (RemoteConfigManager* remoteConfig = RemoteConfigManager::Instance()) {
        m_Progress = 0.5f;
        RemoteConfigManager::OnFetchResult.Add(this, &LoadingJob_RemoteConfig::OnRemoteConfigFetchResult);
        remoteConfig->StartFetch();
    } else {
        LogFile::Msg("[RemoteConfigJob] Failed to get RemoteConfig manager");
        Complete();
    }
}

// A failed fetch completes the job just as a good one does; the difference shows only in the log.
void LoadingJob_RemoteConfig::OnRemoteConfigFetchResult(const RemoteConfigManager::FetchResult& error) {
    RemoteConfigManager::OnFetchResult.RemoveAll(this);
    LogFile::MsgFormat("[RemoteConfigJob] OnRemoteConfigFetchResult with message '{0}'",
                       error ? error->Message : "no error");
    m_Progress = 1;
    Complete();
}

void LoadingJob_PrivacyConsent::Begin() {
    LogFile::Msg("Check for requiring GDPR popup...");
    // Reads a remote value, so this step has to stay behind the job that fetches the remote
    // configuration.
    if (!RemoteConfigManager::GetBoolValue(RemoteConfigManager::Value::gdpr_popup))
        return Finish("Consent is not asked for here, so nobody");
    if (GDPRPopup::HasAccepted())
        return Finish("The player, at an earlier launch,");
    LogFile::Msg("  showing GDPR popup");
    if (auto* popup = ScreenRegistry::Instance()->GetScreen<GDPRPopup>())
        return popup->Show({this, [this] { Finish("The player"); }});
    // Going on would be playing without consent.
    Backend::Instance().OnError(nullptr, "noConsentPopup");
    Fail();
}

// `who` becomes the subject of the logged sentence, so callers pass words that fit before "has
// accepted".
void LoadingJob_PrivacyConsent::Finish(std::string_view who) {
    LogFile::MsgFormat("{0} has accepted", who);
    Complete();
}

// 0.25 once the service is available and 0.5 more once the connection is authenticated, so 0.75 at
// most.
float LoadingJob_GameSparks::GetProgress() const {
    const BackendConnection& connection = BackendConnection::Instance();
    return (connection.IsAvailable() ? 0.25f : 0) + (connection.IsAuthenticated() ? 0.5f : 0);
}

void LoadingJob_GameSparks::Begin() {
    SetStateText(LoadingScreenText::Text_Connecting);
    Ref(GameSparksManager::Instance())->StartGameSparks();
    const BackendConnection& connection = BackendConnection::Instance();
    LogFile::MsgFormat("GameSparks: Authenticated: {0}, Available: {1}", connection.IsAuthenticated(),
                       connection.IsAvailable());
}

// Runs on each update while the job is started, and the order of the tests matters: maintenance
// ends the job even after the sign-in has begun, and no sign-in starts before the service is
// available. The first update to get that far sets m_authPending, which is never cleared, so
// Authenticate runs once. An authenticated connection alone does not complete the job; a sign-in
// callback must have set m_authComplete too.
void LoadingJob_GameSparks::OnUpdate() {
    const BackendConnection& connection = BackendConnection::Instance();
    if (MaintenanceModeWatcher::IsInMaintenance() &&
        !std::filesystem::exists(DataFolders::Persistent() / "ignoreMaintMode.txt")) {
        LogFile::Msg("Servers are in maintenance mode. Cannot start.");
        MaintenanceModeWatcher::ShowNotice();
        Fail();
    } else if (!connection.IsAvailable()) {
        WaitForService();
    } else if (!std::exchange(m_authPending, true)) {
        LogFile::Msg("Not authenticated, registering player...");
        Authenticate();
    } else if (m_authComplete && connection.IsAuthenticated()) {
        const BackendEnvironment* environment = GameSparksManager::Instance()->CurrentEnvironment();
        LogFile::MsgFormat("GS Connected to '{0}'", environment ? environment->DisplayName : "");
        Complete();
    }
}

// The timer is not reset when the service comes back, so separate gaps add up: 20 seconds without
// it and later 11 more exceed the 30 of ConnectTimeout and fail the job.
void LoadingJob_GameSparks::WaitForService() {
    m_TimeoutTimer += Time::Delta();
    if (m_TimeoutTimer <= ConnectTimeout)
        return;
    LogFile::Msg("LoadingJob_GameSparks timed out waiting for GameSparks to become available");
    Fail();
    Backend::Instance().OnError(nullptr, "timeoutAvailable");
}

void LoadingJob_GameSparks::Authenticate() {
    if (!SocialLogin::WantAutomaticSocialConnect())
        return AuthenticateDevice();
    LogFile::Msg("Authenticating with social provider");
    SetStateText(LoadingScreenText::Text_SocialAuth);
    SocialLogin::ConnectSocialProviders({this, &LoadingJob_GameSparks::OnSocialAuth}, true);
}

void LoadingJob_GameSparks::OnSocialAuth(bool success) {
    // A player who declines to switch accounts succeeds too, but is not signed in by that.
    if (!success || !BackendConnection::Instance().IsAuthenticated()) {
        LogFile::Msg("Failed to auth with social provider, falling back to device auth");
        return AuthenticateDevice();
    }
    OnboardingTracker::Instance().OnAuthSuccess("social");
    m_authComplete = true;
}

void LoadingJob_GameSparks::AuthenticateDevice() {
    if (BackendConnection::Instance().IsDeviceIdDamaged()) {
        // The popup calls this method again once the file has been set aside, and the damage is
        // then checked anew. m_authPending stays set meanwhile, so OnUpdate does not start a
        // second sign-in behind the popup.
        if (auto* popup = ScreenRegistry::Instance()->GetScreen<DeviceIdPopup>())
            return popup->Show({this, &LoadingJob_GameSparks::AuthenticateDevice});
        // Going on would make a new player in silence.
        Backend::Instance().OnError(nullptr, "damagedDeviceId");
        return Fail();
    }
    LogFile::Msg("Authenticating with device id");
    SetStateText(LoadingScreenText::Text_Connecting);
    const auto onAuthenticated = [this] {
        OnboardingTracker::Instance().OnAuthSuccess("device");
        m_authComplete = true;
        LogFile::Msg("Registered player");
    };
    BackendWrapper::Login::DeviceAuthentication(Constants::DefaultDisplayName, {this, onAuthenticated});
}

void LoadingJob_Login::Begin() {
    SetStateText(LoadingScreenText::Text_LoggingIn);
    // The job stays started, and the loader waits at it, until one of these two callbacks ends it.
    BackendWrapper::Login::SendLogin("loading", {this, &LoadingJob_Login::OnFailed},
                                     {this, &LoadingJob_Login::OnLoggedIn});
}

void LoadingJob_Login::OnFailed() {
    LogFile::Msg("Login failed in job gs_login");
    Fail();
}

void LoadingJob_Login::OnLoggedIn(bool hasNewBundle) {
    using Analytics::Events::inventory;
    inventory().Submit(inventory::source_type::launch);
    Complete();
}

} // namespace Stonefray
