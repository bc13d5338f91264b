#pragma once

#include "engine/core/Component.h"

namespace Stonefray {

class BasicButton;
class Sprite;

/// Shows whether the player is signed in to the games service, and signs them in or out.
class GooglePlayButton : public Component {
public:
    void Update() override;
    void UI_ToggleState();

private:
    Ref<BasicButton> m_Button;
    Ref<Sprite> m_ConnectedSprite;
    Ref<Sprite> m_DisconnectedSprite;

    DESCRIBE(GooglePlayButton, Component, m_Button, m_ConnectedSprite, m_DisconnectedSprite, UI_ToggleState);
};

} // namespace Stonefray
