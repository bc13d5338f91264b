/*
 * Lends pooled audio sources to whatever plays effects, and keeps two kinds of mute apart: the
 * player's preferences, which are saved and also silence sources that are playing, and the forced
 * mutes of a battle, which only keep new cues from starting. Awake builds the pool and loads the
 * preferences, and Start applies them. Update watches the followed battle and lifts the forced
 * mutes once it is gone.
 */
#include "audio/AudioManager.h"

#include "audio/AudioUtils.h"
#include "audio/MusicPlayer.h"
#include "battle/sim/GameManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Preferences.h"
#include "engine/core/Scenes.h"

namespace Stonefray {
namespace {

constexpr std::string_view MuteMusicKey = "mute.music";
constexpr std::string_view MuteSfxKey = "mute.sfx";

} // namespace

AudioManager* AudioManager::Instance() {
    if (!s_instance)
        s_instance = Scenes::Find<AudioManager>();
    return s_instance;
}

void AudioManager::Awake() {
    // Only the instance that Instance() settles on may go on. A second one, brought by another
    // scene, removes its whole object before it builds a pool or listens for battles.
    if (Instance() != this)
        return Destroy(&Owner());
    for (int i = 0; i < m_numAudioSources; ++i) {
        GameObject* holder = GameObject::Create(fmt::format("AudioSource{}", i), &Owner());
        m_audioSources.push_back(std::make_unique<OwnedAudioSource>(*holder->AddComponent<AudioSource>()));
    }
    Scenes::MakePersistent(Owner());
    GameManager::OnBattleBegins.Add(this, &AudioManager::OnBattleBegins);
    // Here and not at the start, which a sound of the same scene could come before.
    LoadVolumeSettings();
}

void AudioManager::Update() {
    // A reference that was set but has lost its object still has an id, which tells a battle that
    // is gone from no battle at all. Without that test, a preload mute set outside a battle would
    // be lifted on the next frame.
    if (m_battle.Id() != 0 && !m_battle) {
        m_battle = nullptr;
        m_ForceMute = m_ForceMutePreloading = false;
    }
}

// GetAudioSource hands out plain pointers to these wrappers, so their owners are released before
// the wrappers are freed.
void AudioManager::OnDestroy() {
    for (const auto& owned : m_audioSources)
        owned->RemoveAllOwnership();
    m_audioSources.clear();
}

void AudioManager::FollowBattle(const Object& battle, Event<bool>& onSimulationCatchup) {
    // Settles the previous battle first. Once m_battle is overwritten, nothing shows that the old
    // one has gone, and a preload mute that it left behind would stay on.
    Update();
    m_battle = &battle;
    m_ForceMute = false;
    onSimulationCatchup.Add(this, &AudioManager::OnSimulationCatchup);
}

void AudioManager::OnBattleBegins(GameManager& battle) {
    constexpr float MusicFadeSeconds = 3;
    FollowBattle(battle, GameManager::Sim()->OnSimulationCatchup);
    // The music player is looked up when the state changes, not now, so one that arrives during
    // the battle is still faded out.
    battle.OnGameStateChanged.Add(this, [](GameManager::GameState state) {
        if (MusicPlayer* music = MusicPlayer::Instance(); music && state == GameManager::GameState::GAME_OVER_SEQUENCE)
            music->StopPlayback(MusicFadeSeconds);
    });
}

void AudioManager::SetMuteSFXPreference(bool mute) {
    m_prefsMuteSFX = mute;
    ApplyPreferences();
    SaveVolumeSettings();
}

void AudioManager::SetMuteMusicPreference(bool mute) {
    m_prefsMuteMusic = mute;
    ApplyPreferences();
    SaveVolumeSettings();
}

void AudioManager::ApplyPreferences() {
    // A duplicate leaves Awake before it loads the preferences, and its default values must not
    // unmute the shared music player.
    if (Instance() != this)
        return;
    SetAudioMute(m_prefsMuteSFX);
    SetMusicMute(m_prefsMuteMusic);
}

void AudioManager::SetAudioMute(bool mute) {
    for (const auto& owned : m_audioSources)
        if (AudioSource* source = owned->Source())
            source->Mute = mute;
}

void AudioManager::SetMusicMute(bool mute) {
    if (MusicPlayer* player = MusicPlayer::Instance())
        player->SetMusicEnabled(!mute);
}

void AudioManager::LoadVolumeSettings() {
    m_prefsMuteMusic = Preferences::GetInt(MuteMusicKey) != 0;
    m_prefsMuteSFX = Preferences::GetInt(MuteSfxKey) != 0;
}

void AudioManager::SaveVolumeSettings() const {
    Preferences::SetInt(MuteMusicKey, m_prefsMuteMusic ? 1 : 0);
    Preferences::SetInt(MuteSfxKey, m_prefsMuteSFX ? 1 : 0);
}

// Tries each source at most once. With 32 sources, a busy one at index 31 is followed by index 0;
// if all are busy, the index ends where it began and the caller gets null. An empty pool also
// gives null, without reaching the modulo.
OwnedAudioSource* AudioManager::GetAudioSource() {
    // The search stays on the source it hands out, and moves past it only once that one plays: a source whose play
    // is still waiting out a delay is handed out again.
    for (size_t tried = 0; tried < m_audioSources.size(); ++tried) {
        OwnedAudioSource& owned = *m_audioSources[m_audioSourceIndex];
        if (owned.Source() && !owned.Source()->IsPlaying()) {
            // Whoever used the source before must lose its hold on it, or it could still act on
            // the new sound.
            owned.RemoveAllOwnership();
            return &owned;
        }
        m_audioSourceIndex = (m_audioSourceIndex + 1) % m_audioSources.size();
    }
    return nullptr;
}

void AudioManager::StopRoutine(const RoutineHandle& routine) {
    if (!routine.IsRunning())
        return Log::Warning("There was no routine to stop");
    routine.Stop();
}

// The fade runs as a routine of this manager, so it outlives a caller that goes away with its
// scene.
void AudioManager::FadeInSound(Ref<AudioSource> source, float fadeTime) {
    StartRoutine(AudioUtils::FadeIn(std::move(source), fadeTime));
}

void AudioManager::FadeOutSound(Ref<AudioSource> source, float fadeTime) {
    StartRoutine(AudioUtils::FadeOut(std::move(source), fadeTime));
}

// The toggle says enabled while the preferences say mute, hence the negation. Each setter applies
// and saves at once.
void AudioMuter::SetAudioEnabled(bool enabled) {
    AudioManager* manager = AudioManager::Instance();
    if (manager && ControlMusic)
        manager->SetMuteMusicPreference(!enabled);
    if (manager && ControlSFX)
        manager->SetMuteSFXPreference(!enabled);
}

} // namespace Stonefray
