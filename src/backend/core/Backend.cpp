/*
 * Applies what the backend sends to the local profile, turns failed replies into popups, and sends
 * a few requests of its own. The constructor enters the section handlers and message
 * subscriptions, so they are in place before the first reply is applied. HandlePlayerUpdates
 * passes one PlayerUpdate through the handlers, which gathers the change callbacks and the reward.
 * CheckError sorts failures into refusals and errors, and the latter go through OnError to
 * RestartApp. One flag, shared by the error and update popups, keeps them from stacking up.
 */
#include "backend/core/Backend.h"

#include "backend/core/GameRequest.h"
#include "backend/core/GameSparksManager.h"
#include "backend/core/PlayerUpdate.h"
#include "backend/startup/UpdateAvailablePopup.h"
#include "data/ServerClock.h"
#include "data/profile/StonefrayUser.h"
#include "engine/core/Scenes.h"
#include "engine/core/Text.h"
#include "foundation/LogFile.h"
#include "foundation/Translation.h"
#include "platform/NativePopup.h"
#include "platform/backend/Protocol.h"
#include "platform/services/Browser.h"
#include "services/analytics/events/AppEvents.h"
#include "services/analytics/events/CardEvents.h"
#include "ui/screens/LoadingScreen.h"
#include "ui/screens/MainFrameController.h"
#include "ui/screens/ScreenRegistry.h"
#include "ui/screens/StandardPopups.h"

namespace Stonefray {

using namespace BackendData;

namespace {

constexpr char ConnectionLostText[] = "TEXT_CONNECTION_LOST";
constexpr char SuspendedScreenId[] = "AccountSuspendedPopup";
constexpr char UpdateScreenId[] = "UpdateAvailablePopup";
constexpr char TryAgainButton[] = "BUTTON_TRY_AGAIN";

void ReadServerClock(const Json& rootData) {
    const auto serverUTC = ValueAt<std::int64_t>(rootData, "serverUTC");
    // A missing, unreadable or zero time leaves the offset from an earlier reply in force.
    if (serverUTC == 0)
        return;
    // Positive when the server is ahead: a server time of 1000 against a device time of 990 gives
    // an offset of 10 seconds.
    const TimeSpan difference = DateTime::FromUnixSeconds(serverUTC) - DateTime::UtcNow();
    ServerClock::SetOffsetSeconds(difference.Ticks() / TimeSpan::TicksPerSecond);
    LogFile::MsgFormat("Server/Client time diff: {0} seconds", ServerClock::OffsetSeconds());
}

// The custom type wins over the reply's class tag, which loses its dots, so that
// ".LogEventResponse" becomes "LogEventResponse". With neither of them, or without a reply, the
// result is "unknown".
std::string AnalyticsRequestType(const BackendResponse* response, std::string_view customRequestType) {
    if (!customRequestType.empty())
        return std::string(customRequestType);
    return response && !response->ClassTag().empty() ? Text::Replace(response->ClassTag(), ".", "") : "unknown";
}

/// For when the game's own popup is not in the scenes.
void ShowNativePopup(std::string_view title, std::string_view text, std::string_view button, const Callback<>& action) {
    NativePopup{GetTranslation(title), GetTranslation(text), {{GetTranslation(button), action}}, action}.Show();
}

} // namespace

Backend& Backend::Instance() {
    return EngineLocal<Backend>();
}

Backend::Backend() {
    RegisterSections();
    ServeProfile();
    ServeLayersBelow();
}

void Backend::SetUpdateHandler(std::string dataName, UpdateHandler handler) {
    m_UpdateHandlers.Set(std::move(dataName), std::move(handler));
}

PlayerRewardUpdate Backend::HandlePlayerUpdates(const Json& rootData, bool isLogin) {
    // Comes before the check below, so that even a reply without script data marks the session as
    // logged in.
    if (GameSparksManager* manager = GameSparksManager::Instance())
        manager->SetLoggedIn();
    if (!rootData.is_object())
        return {};

    ReadServerClock(rootData);
    ReadInstallVersion(rootData);
    PlayerUpdate update{StonefrayUser::GetLocalUser(), isLogin};
    // Goes through the handlers rather than the reply's keys, so the order of registration decides
    // and not the order in the JSON. A section that is absent, or is not an object, is skipped
    // without a call.
    for (const auto& [key, handler] : m_UpdateHandlers)
        if (const Json& section = At(rootData, key); section.is_object())
            handler(section, update);

    // The handlers only queue these member functions of the user. Calling them inside the loop
    // above would let a listener see sections that later handlers have yet to change. The general
    // change event follows the specific ones.
    for (const PlayerUpdate::InvokeChangedCallback invokeChanged : update.Callbacks)
        (update.User.*invokeChanged)();
    update.User.InvokeOnChanged();
    // The reward is a member of a local, which a plain return would copy, so it is moved out
    // explicitly.
    return std::move(update.Reward);
}

// Accepts underscores as well as dots: "1_12_3" becomes {1, 12, 3}. A part that is no number turns
// into -1, so "2.x" gives {2, -1} and is rejected. Whatever is rejected leaves the former
// InstallVersion as it was.
void Backend::ReadInstallVersion(const Json& rootData) {
    Version version;
    for (const std::string& part :
         Text::Split(Text::Replace(ValueAt<std::string>(rootData, "installVersion"), "_", "."), '.'))
        version.push_back(Text::ParseInt(part).value_or(-1));
    // The size has to be tested first, since std::ranges::min must not be given an empty range.
    if (version.size() >= 2 && version.size() <= 4 && std::ranges::min(version) >= 0)
        InstallVersion = std::move(version);
}

bool Backend::CheckError(const BackendResponse& response, std::string_view customRequestType, Callback<> onSoftError) {
    const std::string name = customRequestType.empty() ? response.ClassTag() : std::string(customRequestType);
    if (!response.HasErrors()) {
        LogFile::Msg(name + " success");
        return false;
    }

    auto* popup = ScreenRegistry::Instance()->GetScreen<ErrorMessagePopupController>();
    // A refusal needs its popup to be shown. Without the popup even a soft error takes the other
    // branch, which leads to a restart, and onSoftError is never run.
    if (popup && ValueAt<int>(response.Errors(), "code") == Protocol::SoftErrorCode) {
        popup->Show(ValueAt<std::string>(response.Errors(), "message"), std::move(onSoftError));
    } else {
        LogFile::Msg(name + " failed");
        OnError(&response, customRequestType);
    }
    if (MainFrameController* frame = MainFrameController::Instance())
        frame->SetInputOverride(true, false);
    return true;
}

void Backend::OnError(const BackendResponse* response, std::string_view customRequestType) {
    OnError(ConnectionLostText, response, customRequestType);
}

void Backend::OnError(const std::string& displayMessage, const BackendResponse* response,
                      std::string_view customRequestType) {
    OnError(displayMessage, TryAgainButton, response, customRequestType);
}

// The shorter overloads end up here, with the connection lost text and the try again button filled
// in.
void Backend::OnError(const std::string& displayMessage, const std::string& buttonMessage,
                      const BackendResponse* response, std::string_view customRequestType) {
    LogFile::MsgFormat("Showing connection lost message ({0})", customRequestType.empty() ? "null" : customRequestType);
    if (response && response->HasErrors())
        LogFile::Msg("Error: " + response->Errors().dump());
    // Submitted before the check below, so errors that arrive while a popup is already up are
    // still counted.
    Analytics::Events::network_error().Submit(AnalyticsRequestType(response, customRequestType), 0);
    // The exchange sets the flag and returns its old value: the first error reads false and goes
    // on, later ones read true and stop here. Only RestartApp clears the flag, so every way out of
    // these popups has to lead there.
    if (std::exchange(m_ShowingErrorPopup, true))
        return;

    const Callback<> restart{this, &Backend::RestartApp};
    if (auto* popup = Scenes::Find<ConnectionErrorPopup>(Search::IncludeInactive))
        popup->Show(displayMessage, buttonMessage, restart);
    else
        ShowNativePopup("TITLE_CONNECTION_LOST", ConnectionLostText, TryAgainButton, restart);
}

void Backend::RestartApp() {
    // Cleared before the login scene loads, so that an error during the new login can be shown.
    m_ShowingErrorPopup = false;
    LogFile::Msg("Restarting");
    // These outlive the scene, and the new login will show them again if they still apply.
    for (const char* screenId : {SuspendedScreenId, UpdateScreenId})
        if (MenuScreen* screen = ScreenRegistry::Instance()->GetScreen(screenId); screen && screen->IsShowing())
            screen->UI_Close();
    LoadingScreen::Instance()->TransitionToScene(LoginSceneName, LoadingScreen::TransitionOptions::None,
                                                 {this, [] { LogFile::Msg("Transition to login screen complete"); }});
}

void Backend::ShowSuspendedPopup() {
    LogFile::Msg("Showing account suspended popup");
    if (MenuScreen* screen = ScreenRegistry::Instance()->GetScreen(SuspendedScreenId))
        screen->ShowWhenFree();
}

// Shares its flag with OnError, so whichever popup comes first suppresses the other until the
// restart.
void Backend::ShowNewVersionPopup(const std::string& storeUrl) {
    LogFile::Msg("Showing update required popup");
    if (std::exchange(m_ShowingErrorPopup, true))
        return;

    // Holds its own copy of the address, since the button is pressed after this function has
    // returned. It restarts the game as well as opening the store, which also frees the flag.
    const auto update = [this, storeUrl] {
        GotoStore(storeUrl);
        RestartApp();
    };
    if (auto* popup = Scenes::Find<UpdateAvailablePopup>(Search::IncludeInactive))
        popup->Show(storeUrl);
    else
        ShowNativePopup("TITLE_UPDATE_AVAILABLE", "TEXT_UPDATE_AVAILABLE", "BUTTON_UPDATE", {this, update});
}

void Backend::GotoStore(const std::string& storeUrl) {
    Browser::Instance().Open(storeUrl);
}

void Backend::UpgradeCard(int cardLevelId, Callback<> onComplete) {
    using Analytics::Events::card_management;
    GameRequest("UpgradeCard", {{"CardId", cardLevelId}})
        .Log("Send UpgradeCard")
        .Limited()
        .Apply([=](const Json&, const PlayerRewardUpdate&) {
            // The event is submitted when the reply is applied, not when the request is sent, and
            // before the caller goes on.
            card_management().Submit(card_management::event_type::upgrade, cardLevelId);
            onComplete();
        });
}

void Backend::ForgeItem(int recipeId, int quantity, RewardCallback onComplete, Callback<> onRefused) {
    GameRequest("ForgeItem", {{"RecipeId", recipeId}, {"RecipeQuantity", quantity}})
        .Log("Send ForgeItem")
        .Limited()
        .OnSoftError(std::move(onRefused))
        .Apply(onComplete);
}

void Backend::GetDownloadableRequest(const std::string& shortCode,
                                     Callback<const std::optional<std::string>&> onComplete) {
    GameRequest::Stock("GetDownloadableRequest", {{"shortCode", shortCode}}).Send([=](const BackendResponse& response) {
        // CheckError is not used here: a failure is logged and handed to the caller as an empty
        // optional, without a popup or a restart.
        if (!response.HasErrors())
            return onComplete(response.Text("url"));
        LogFile::MsgFormat("Failed to get Url for ShortCode {0}, response: {1}", shortCode, response.BaseData().dump());
        onComplete(std::nullopt);
    });
}

void Backend::RegisterFirebasePush(const std::string& token, Callback<const std::optional<std::string>&> onComplete) {
    GameRequest::Stock("PushRegistrationRequest", {{"deviceOS", "FCM"}, {"pushId", token}})
        .Send([=](const BackendResponse& response) {
            // The optional carries the error, so here an empty one means success, the reverse of
            // GetDownloadableRequest.
            onComplete(response.HasErrors() ? std::optional(response.Errors().dump()) : std::nullopt);
        });
}

} // namespace Stonefray
