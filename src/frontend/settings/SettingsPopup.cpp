/*
 * Keeps the two audio switches in step with the stored preferences and reports each tap to
 * analytics. Opening copies the preferences into two flags, the switches update those flags, and
 * the audio event sends them. The support badge is redrawn every frame.
 */
#include "frontend/settings/SettingsPopup.h"

#include "audio/AudioManager.h"
#include "engine/ui/Toggle.h"
#include "services/HelpshiftManager.h"
#include "services/NotificationManager.h"
#include "services/NotificationScheduler.h"
#include "services/analytics/events/AppEvents.h"
#include "services/analytics/events/UiEvents.h"
#include "ui/screens/ScreenRegistry.h"
#include "ui/widgets/BasicButton.h"

namespace Stonefray {

using Analytics::Events::ui_interact_settings_popup;

void SettingsPopup::OnEnable() {
    // The preferences say muted while the flags say enabled, hence the negation. Without an audio
    // manager the flags keep their last values.
    if (const AudioManager* audio = AudioManager::Instance()) {
        m_musicEnabled = !audio->MuteMusicPreference();
        m_soundEnabled = !audio->MuteSFXPreference();
    }
    // Set without notifying, or opening the popup would run the switch's handlers as if the player
    // had tapped it.
    if (m_MusicSwitch)
        m_MusicSwitch->SetIsOnWithoutNotify(m_musicEnabled);
    if (m_SoundSwitch)
        m_SoundSwitch->SetIsOnWithoutNotify(m_soundEnabled);
    RefreshUI();
}

void SettingsPopup::OnDisable() {
    // Every screen is switched off once as its scene loads.
    if (std::exchange(m_wasShown, false))
        ui_interact_settings_popup::Submit(ui_interact_settings_popup::location::close);
}

void SettingsPopup::RefreshUI() {
    if (m_SupportButton)
        m_SupportButton->SetNotificationCount(HelpshiftManager::Instance().m_UnreadMessageCount);
}

// OnMusicToggled must have run first, because the audio event sends the flag that it stores.
void SettingsPopup::UI_ToggleMusic() {
    ui_interact_settings_popup::Submit(ui_interact_settings_popup::location::music);
    EmitAudioSettingsEvent();
}

void SettingsPopup::UI_ToggleSound() {
    ui_interact_settings_popup::Submit(ui_interact_settings_popup::location::sound);
    EmitAudioSettingsEvent();
}

void SettingsPopup::EmitAudioSettingsEvent() {
    Analytics::Events::audio_settings::Submit(m_musicEnabled, m_soundEnabled);
}

void SettingsPopup::UI_Support() {
    ui_interact_settings_popup::Submit(ui_interact_settings_popup::location::support);
    HelpshiftManager::Instance().ShowFAQs();
}

void SettingsPopup::UI_Notifications() {
    NotificationManager::Instance().AllowNotifications();
    if (auto* popup = ScreenRegistry::Instance()->GetScreen<NotificationPreferencesPopup>())
        popup->UI_Show();
}

} // namespace Stonefray
