/*
 * Signs the device in and logs the player in. A login reply is first sorted into suspended,
 * refused, out of date or accepted; only an accepted one goes on to refresh the config bundle, and
 * only after that refresh is the reply's player data applied. The caller's reason and callbacks
 * travel through these steps together in one Attempt. Once the profile is up to date the caller is
 * told first, then the login events are raised.
 */
#include "backend/wrappers/Login.h"

#include "backend/auth/SocialLogin.h"
#include "backend/core/GameRequest.h"
#include "backend/startup/ConfigBundleUpdater.h"
#include "backend/startup/RemoteConfigManager.h"
#include "data/GlobalConfig.h"
#include "data/profile/PlayerRewardUpdate.h"
#include "data/profile/StonefrayUser.h"
#include "engine/core/Text.h"
#include "foundation/LogFile.h"
#include "net/IMatchBackend.h"
#include "platform/backend/BackendConnection.h"
#include "services/analytics/events/AppEvents.h"

namespace Stonefray::BackendWrapper::Login {

using namespace BackendData;

namespace {

// What one login carries from request to outcome. It is copied into the callbacks, so it outlives
// the call to SendLogin. The reason also labels a reported error: "Resume" becomes "Login_Resume".
struct Attempt {
    std::string reason;
    Callback<> onFailed;
    Callback<bool> onComplete;
};

// Local time minus UTC, so a clock two hours ahead gives 120 and one five hours behind gives -300.
// Both readings come from the same instant, which keeps the difference exact.
int TimeZoneMinutes() {
    const DateTime now = DateTime::UtcNow();
    return static_cast<int>((now.ToLocalTime() - now).TotalMinutes());
}

// Last step of a login, run when the bundle refresh has ended. A failed refresh returns before the
// profile is touched. Any other result counts as success, and the caller gets true only for
// Downloaded.
void Finish(const Attempt& attempt, const Json& scriptData, BundleUpdateResult result) {
    LogFile::MsgFormat("Refresh config bundle completed with result: {0}", EnumName(result));
    if (result == BundleUpdateResult::Failed)
        return attempt.onFailed();

    LogFile::Msg("Login Success");
    // Must come before the player updates, so that their handlers run with the refreshed data
    // sources.
    GlobalConfig::RefreshDataSources();
    StonefrayUser& user = StonefrayUser::GetLocalUser();
    // What is left of the previous session is cleared before the reply is applied; clearing
    // afterwards would also wipe whatever the reply had just set.
    user.ClearPendingReward();
    // A reply says nothing of a match that is over.
    user.ClearCurrentMatch();
    Backend::Instance().HandlePlayerUpdates(scriptData, true);
    attempt.onComplete(result == BundleUpdateResult::Downloaded);
    Backend::OnLoginComplete();
    IMatchBackend::OnLoginComplete();
    OnTakenIn();
}

void Refuse(const Attempt& attempt, const BackendResponse& response) {
    LogFile::Msg("Login Error");
    Analytics::Events::network_error().Submit("login_error=" + response.Errors().dump(), 0);
    Backend::Instance().OnError(&response, "Login_" + attempt.reason);
    attempt.onFailed();
}

void RequireUpdate(const Attempt& attempt, const Json& updateDetails) {
    Analytics::Events::network_error().Submit("force_update", 0);
    const auto storeUrl = ValueAt<std::string>(updateDetails, "store_url");
    LogFile::Msg("Client is out of date");
    LogFile::Msg("StoreUrl: " + storeUrl);
    Backend::Instance().ShowNewVersionPopup(storeUrl);
    attempt.onFailed();
}

// The order of the checks matters. Suspension comes first, so a suspended reply that also lists
// errors shows its popup and runs no callback. Errors come before update details, so a reply with
// both is refused.
void OnReply(const Attempt& attempt, const BackendResponse& response) {
    const Json& scriptData = response.ScriptData();
    if (scriptData.contains("suspended"))
        return Backend::Instance().ShowSuspendedPopup();
    if (response.HasErrors())
        return Refuse(attempt, response);
    if (scriptData.contains("updateDetails"))
        return RequireUpdate(attempt, At(scriptData, "updateDetails"));

    const auto bundle = ValueAt<ConfigBundleUpdate>(scriptData, "configBundle");
    // Without a hash there is no bundle to refresh to, so the login is refused even though the
    // reply lists no errors.
    if (bundle.m_Hash.empty())
        return Refuse(attempt, response);
    // Holds copies of the attempt and the response, because the refresh may finish after this
    // function has returned and the script data is still needed then.
    const auto finish = [attempt, response](BundleUpdateResult result) {
        Finish(attempt, response.ScriptData(), result);
    };
    ConfigBundleUpdater::RefreshConfigBundle(bundle, {}, {&Backend::Instance(), finish});
}

} // namespace

void SendLogin(const std::string& reason, Callback<> onFailed, Callback<bool> onComplete) {
    using enum RemoteConfigManager::Value;
    const GameVersion& version = GlobalConfig::Instance()->Version;
    LogFile::MsgFormat("Send Login Version: {0} BuildNum: {1} VersionHash: {2}", version.Version(),
                       version.BuildNumber(), version.VersionHash());
    const Json remoteConfig{{"churn_predicted", RemoteConfigManager::GetBoolValue(churn_predicted)},
                            {"tutorial_track", RemoteConfigManager::GetStringValue(tutorial_track)}};
    // The version goes out with underscores for dots: "1.20.3" is sent as "1_20_3". The log line
    // above keeps the dots.
    GameRequest request("PlayerLogin", {{"ClientVersion", Text::Replace(version.Version(), ".", "_")},
                                        {"ClientSKU", GlobalConfig::SKU},
                                        {"VersionHash", version.VersionHash()},
                                        {"BuildNumber", version.BuildNumber()},
                                        {"Reason", reason},
                                        {"TimeZone", TimeZoneMinutes()},
                                        {"Info", GsLogin::GetLoginInfo()},
                                        {"RemoteConfig", remoteConfig}});
    request.Limited().Send(std::bind_front(OnReply, Attempt{reason, onFailed, onComplete}));
}

void DeviceAuthentication(const std::string& displayName, Callback<> onComplete) {
    GameRequest request(BackendConnection::Instance().DeviceAuthenticationRequest(displayName), "deviceAuthRequest");
    // On failure the error goes to the backend's handler and onComplete does not run. On success
    // the player data is applied first, so onComplete already sees it.
    request.Log("Send DeviceAuthentication").Limited().Send([=](const BackendResponse& response) {
        if (response.HasErrors()) {
            LogFile::Msg("Device Authentication Failed");
            return Backend::Instance().OnError(&response, "deviceAuthRequest");
        }
        LogFile::MsgFormat("Device Authentication success displayName: {0} newPlayer: {1}",
                           response.Text("displayName"), ValueAt<bool>(response.BaseData(), "newPlayer"));
        Backend::Instance().HandlePlayerUpdates(response.ScriptData(), false);
        onComplete();
    });
}

} // namespace Stonefray::BackendWrapper::Login
