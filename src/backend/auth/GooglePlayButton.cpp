/*
 * Polls the games service every frame for the button's text and sprite, and on a press signs out
 * or starts connecting. The press itself leaves the button alone; a later Update shows the new
 * state.
 */
#include "backend/auth/GooglePlayButton.h"

#include "backend/auth/SocialLogin.h"
#include "engine/render/Sprite.h"
#include "foundation/LogFile.h"
#include "platform/services/GamesService.h"
#include "ui/widgets/BasicButton.h"

namespace Stonefray {

void GooglePlayButton::Update() {
    const bool signedIn = GamesService::Instance().IsAuthenticated();
    m_Button->SetText(signedIn ? "Connected" : "Disconnected");
    m_Button->SetBackgroundImage(signedIn ? m_ConnectedSprite : m_DisconnectedSprite);
}

void GooglePlayButton::UI_ToggleState() {
    if (GamesService::Instance().IsAuthenticated()) {
        LogFile::Msg("Pressed Sign-out button, signing out of Social Provider...");
        SocialLogin::DisconnectSocialProvider();
    } else {
        LogFile::Msg("Sign in...");
        // The outcome goes straight into the automatic-connect setting.
        SocialLogin::ConnectSocialProviders(Callback<bool>::Unowned(SocialLogin::SetWantAutomaticSocialConnect), false);
    }
}

} // namespace Stonefray
