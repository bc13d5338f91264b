#pragma once

#include "engine/core/GameObject.h"

namespace Stonefray {

class BasicButton;
class Toggle;

/// Reports what the player does in the settings. The switches mute the audio themselves, through an AudioMuter.
class SettingsPopup : public Component {
public:
    void OnEnable() override;
    void Update() override { RefreshUI(); }
    void OnDisable() override;
    void OnScreenShown() { m_wasShown = true; }

    void OnMusicToggled(bool state) { m_musicEnabled = state; }
    void OnSoundToggled(bool state) { m_soundEnabled = state; }
    void UI_ToggleMusic();
    void UI_ToggleSound();
    void EmitAudioSettingsEvent();
    void UI_Support();
    void UI_Notifications();
    /// The game no longer signs in to the social network.
    void UI_OnConnectFacebook() {}
    void UI_OnDisconnectFacebook() {}

private:
    void RefreshUI();

    /// Set from the stored preferences whenever the popup opens.
    Ref<Toggle> m_MusicSwitch, m_SoundSwitch;
    Ref<BasicButton> m_SupportButton;
    Ref<GameObject> m_FacebookConnectedButton, m_FacebookDisconnectedButton;

    bool m_musicEnabled = true;
    bool m_soundEnabled = true;
    bool m_wasShown = false;

    DESCRIBE(SettingsPopup, Component, m_MusicSwitch, m_SoundSwitch, m_SupportButton, m_FacebookConnectedButton,
             m_FacebookDisconnectedButton, OnScreenShown, OnMusicToggled, OnSoundToggled, UI_ToggleMusic,
             UI_ToggleSound, EmitAudioSettingsEvent, UI_Support, UI_Notifications, UI_OnConnectFacebook,
             UI_OnDisconnectFacebook);
};

} // namespace Stonefray
