#pragma once

#include "audio/SoundPlaybackContext.h"
#include "engine/core/Component.h"

namespace Stonefray {

class GameManager;

/// The pool of sources that every effect plays on, and the player's mute preferences. It survives scene changes.
/// When all sources are busy a new sound is dropped, not queued, and what plays goes on.
class AudioManager : public Component, public IAudioSourceProvider {
public:
    /// None if no scene has brought one.
    static AudioManager* Instance();

    void Awake() override;
    void Start() override { ApplyPreferences(); }
    void Update() override;
    void OnDestroy() override;

    /// Keeps new cues from starting. The forced mutes leave alone what is playing already.
    bool IsMuted() const { return m_ForceMute || m_ForceMutePreloading || m_prefsMuteSFX; }
    bool MuteSFXPreference() const { return m_prefsMuteSFX; }
    bool MuteMusicPreference() const { return m_prefsMuteMusic; }
    void SetMuteSFXPreference(bool mute);
    void SetMuteMusicPreference(bool mute);
    void ApplyPreferences();
    /// Of every pooled source.
    void SetAudioMute(bool mute);
    /// Without a music player only the preference is kept.
    static void SetMusicMute(bool mute);

    /// From when a battle begins, so that catching up is silent. No forced mute outlasts `battle`.
    void FollowBattle(const Object& battle, Event<bool>& onSimulationCatchup);
    void OnSimulationCatchup(bool isCatchingUp) { m_ForceMute = isCatchingUp; }
    void OnAssetPreload(bool isPreloading) { m_ForceMutePreloading = isPreloading; }

    OwnedAudioSource* GetAudioSource() override;
    RoutineHandle StartRoutine(Routine routine) override { return Component::StartRoutine(std::move(routine)); }
    /// One that is not running only earns a warning.
    void StopRoutine(const RoutineHandle& routine) override;
    void FadeInSound(Ref<AudioSource> source, float fadeTime);
    void FadeOutSound(Ref<AudioSource> source, float fadeTime);

private:
    /// Follows it, and fades the music out as its match ends.
    void OnBattleBegins(GameManager& battle);
    void LoadVolumeSettings();
    void SaveVolumeSettings() const;

    int m_numAudioSources = 32;

    std::vector<std::unique_ptr<OwnedAudioSource>> m_audioSources;
    size_t m_audioSourceIndex = 0;
    Ref<const Object> m_battle;
    bool m_ForceMute = false;
    bool m_ForceMutePreloading = false;
    bool m_prefsMuteMusic = false;
    bool m_prefsMuteSFX = false;

    static inline thread_local Ref<AudioManager> s_instance;

    DESCRIBE(AudioManager, Component, m_numAudioSources, IsMuted, MuteSFXPreference, MuteMusicPreference);
};

/// Goes with a settings toggle, whose change calls SetAudioEnabled.
class AudioMuter : public Component {
public:
    void SetAudioEnabled(bool enabled);

    bool ControlSFX = false;
    bool ControlMusic = false;

    DESCRIBE(AudioMuter, Component, ControlSFX, ControlMusic, SetAudioEnabled);
};

} // namespace Stonefray
