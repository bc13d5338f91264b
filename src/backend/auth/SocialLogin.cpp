/*
 * Connects the player to the platform's games service through the PlatformAuthProvider found in
 * the scenes, and stores whether to do so automatically. The provider runs the sign-in and calls
 * back into this code, first to ask about a switch if it needs to, then with the result. A failure
 * disconnects the provider again, while a switch sends a new login, because the loaded profile is
 * then another player's.
 */
#include "backend/auth/SocialLogin.h"

#include "backend/auth/PlatformAuthProvider.h"
#include "backend/wrappers/Login.h"
#include "engine/core/Preferences.h"
#include "engine/core/Scenes.h"
#include "foundation/LogFile.h"
#include "foundation/Translation.h"
#include "platform/Device.h"
#include "ui/screens/MainFrameController.h"
#include "ui/screens/ScreenRegistry.h"
#include "ui/screens/StandardPopups.h"

namespace Stonefray {

namespace {

using Result = PlatformAuthProvider::AuthenticationResult;

constexpr char UserPref_WantAutoSocialConnect[] = "Want_Automatic_Social_Connect";

PlatformAuthProvider* FindProvider() {
    auto* provider = Scenes::Find<PlatformAuthProvider>();
    if (!provider)
        LogFile::Msg("Failed to find PlatformAuthProvider");
    return provider;
}

void AskToSwitch(const PlatformAuthProvider::UserDetails& target, Callback<bool> answer) {
    auto* popup = ScreenRegistry::Instance()->GetScreen<ConfirmPopup>();
    if (!popup) {
        LogFile::Msg("onWantToSwitchUser, but no confirm popup");
        // Refusing at once keeps the sign-in from waiting for an answer that no popup can give.
        return answer(false);
    }
    const auto onAnswer = [answer](bool wantSwitch) {
        LogFile::MsgFormat("wantSwitch: {0}", wantSwitch);
        answer(wantSwitch);
    };
    const std::string question = GetFormattedTranslation("TEXT_SWITCH_USER_PROMPT", target.m_DisplayName);
    LogFile::Msg("Msg: " + question);
    popup->Show(question, "BUTTON_SWITCH", "BUTTON_CANCEL", {popup, onAnswer});
}

} // namespace

bool SocialLogin::WantAutomaticSocialConnect() {
    // Where nothing is stored yet this reads 1, so connecting counts as wanted until it is turned
    // off.
    return Preferences::GetInt(UserPref_WantAutoSocialConnect, 1) != 0;
}

void SocialLogin::SetWantAutomaticSocialConnect(bool want) {
    Preferences::SetInt(UserPref_WantAutoSocialConnect, want ? 1 : 0);
}

void SocialLogin::ConnectSocialProviders(Callback<bool> onComplete, bool failSilently) {
    LogFile::Msg("ConnectSocialProviders()");
    PlatformAuthProvider* provider = FindProvider();
    if (!provider)
        return onComplete(false);

    // Captures by value, because the result may arrive after this function has returned.
    const auto onResult = [=](Result result) {
        LogFile::MsgFormat("PlatformAuthProvider complete with result: {0}", EnumName(result));
        // Success and SwitchedUser both report true, and the caller hears of it before the error
        // popup or the new login.
        onComplete(result != Result::Failed);
        // failSilently holds back only the popup; the provider is disconnected either way.
        if (result == Result::Failed) {
            if (MainFrameController* frame = MainFrameController::Instance(); frame && !failSilently)
                frame->ShowErrorPopup("Failed to Connect. Please contact support if this issue persists.");
            provider->Disconnect();
        } else if (result == Result::SwitchedUser) {
            LogFile::Msg("Switched social auth user, re-login");
            BackendWrapper::Login::SendLogin("switch users on social auth");
        }
    };
    provider->Authenticate({provider, onResult}, {provider, AskToSwitch});
}

void SocialLogin::DisconnectSocialProvider() {
    LogFile::Msg("DisconnectSocialProviders()");
    if (PlatformAuthProvider* provider = FindProvider())
        provider->Disconnect();
}

std::string GsLogin::GetLoginInfo() {
    return Device::OperatingSystem();
}

} // namespace Stonefray
