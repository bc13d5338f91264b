/*
 * Plays cues, music and battle sounds through the managers and checks them in two ways. Playing
 * and Sources tell which audio sources are busy, while Listen steps the engine and measures what
 * the loopback device mixes, so it follows OpenLoopback. Make turns YAML settings into a fresh
 * resource for a single test. Waits are chosen to end just before or just after a delay, fade or
 * clip does.
 */
#include "audio/AudioManager.h"
#include "audio/MusicPlayer.h"
#include "audio/SoundCue.h"
#include "battle/sim/look/Cue.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Content.h"
#include "engine/core/Files.h"
#include "engine/core/Lint.h"
#include "engine/core/Resources.h"
#include "engine/core/Scenes.h"
#include "engine/core/Types.h"
#include "support/EngineTest.h"

#include <thread>

namespace Stonefray {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using enum MusicPlayer::PlayBehaviour;

/// The battle's way to a sound: it knows only that it holds a cue.
struct Chime : Component {
    Ref<Stonefray::Cue> m_Sound;

    DESCRIBE(Chime, Component, m_Sound);
};

class AudioTest : public EngineTest {
protected:
    AudioTest() {
        RegisterTypes<Chime>();
        Boot();
    }

    // A test that restarts the engine calls this again to bring the managers back. The step gives
    // them a frame before they are used.
    void Boot() {
        Instantiate(Resources::Load<GameObject>("Audio/Managers"));
        Step();
    }

    static std::string Element(std::string_view clip, std::string_view more = "") {
        return fmt::format("{{Sound: {{type: SoundClip, AudioClip: {}}}, {}}}", clip, more);
    }

    template <class T>
    T* Make(const std::string& type, const std::string& settings) {
        // The counter gives each resource a path of its own, so cues made in a loop are separate
        // ones.
        const std::string name = fmt::format("Made{}", ++m_Made);
        AddContent("resources/" + name + ".yaml", "{type: " + type + ", " + settings + "}");
        return Resources::Load<T>(name);
    }
    SoundCue* Cue(const std::string& settings) { return Make<SoundCue>("SoundCue", settings); }
    static MusicCue* Track(const std::string& name) { return Resources::Load<MusicCue>("Audio/Music/" + name); }

    static std::vector<AudioSource*> Sources() {
        // A source waiting out its delay counts as playing. Idle ones are dropped, so at(0) throws
        // when nothing plays instead of returning a leftover.
        std::vector<AudioSource*> sources = Scenes::FindAll<AudioSource>();
        std::erase_if(sources, [](const AudioSource* source) { return !source->IsPlaying(); });
        return sources;
    }

    static std::vector<std::string> Playing() {
        std::vector<std::string> clips;
        for (const AudioSource* source : Sources())
            clips.push_back(source->Clip()->ResourcePath());
        return clips;
    }

    /// The loudest sample that the loopback device mixes while that much time passes.
    float Listen(float seconds) {
        float peak = 0;
        for (int frame = 0; frame < RoundToInt(seconds / FrameTime); ++frame) {
            Step();
            for (const float sample : AudioOutput::Render(AudioOutput::LoopbackRate / 60))
                peak = std::max(peak, std::abs(sample));
        }
        return peak;
    }

    // Against a full scale of 1 this is -80 dB.
    static constexpr float Silence = 1e-4f;
    int m_Made = 0;
};

// The sound libraries speak for themselves on the terminal, line after line on a machine without sound: opening
// the device, found or not, leaves the terminal to the game.
TEST(AudioOutputTest, OpeningTheDeviceWritesNothingToTheTerminal) {
    testing::internal::CaptureStderr();
    // Either result is accepted, as a machine may have no device; it only words the failure.
    const bool opened = AudioOutput::Open();
    AudioOutput::Close();
    const std::string written = testing::internal::GetCapturedStderr();
    EXPECT_THAT(written, IsEmpty()) << (opened ? "with a device" : "without a device");
}

TEST_F(AudioTest, ACueIsHeardUntilEffectsAreMutedAndTheMuteSurvivesARestart) {
    ASSERT_TRUE(AudioOutput::OpenLoopback());
    auto* fanfare = Resources::Load<SoundCue>("Audio/Stingers/Win");
    EXPECT_LT(Listen(0.1f), Silence);
    const SoundHandle sound = PlaySound(fanfare);
    EXPECT_GT(Listen(0.3f), 0.1f);

    Spawn("AudioMuter: {ControlSFX: true}").GetComponent<AudioMuter>()->SetAudioEnabled(false);
    // Left unchecked, so that the mute can take hold first. The muted sound runs on unheard, while
    // a new one is refused with a null handle.
    Listen(0.1f);
    EXPECT_LT(Listen(0.3f), Silence);
    EXPECT_TRUE(sound->IsPlaying());
    EXPECT_FALSE(PlaySound(fanfare));

    RestartEngine();
    Boot();
    EXPECT_TRUE(AudioManager::Instance()->MuteSFXPreference());
    EXPECT_FALSE(AudioManager::Instance()->MuteMusicPreference());
}

// The server checks results on engines of their own threads, beside one that may be playing sound: each engine's end
// closes only the device that it opened.
TEST_F(AudioTest, AnEngineEndingOnAnotherThreadLeavesThisOnesSoundPlaying) {
    ASSERT_TRUE(AudioOutput::OpenLoopback());
    const SoundHandle sound = PlaySound(Resources::Load<SoundCue>("Audio/Stingers/Win"));
    ASSERT_TRUE(sound);
    // Joining the temporary thread here means that the other engine has been built, stepped and
    // destroyed before the checks. The folder is declared first and so outlives it.
    std::jthread([] {
        const ScratchFolder folder;
        Engine engine({.dataFolder = folder.Path(), .seed = 1});
        engine.Step(FrameTime);
    }).join();
    EXPECT_TRUE(AudioOutput::IsOpen());
    EXPECT_GT(Listen(0.3f), 0.1f);

    RestartEngine();
    EXPECT_FALSE(AudioOutput::IsOpen()) << "the engine that opened it closes it";
}

TEST_F(AudioTest, ACrossfadeIsHeardThroughoutAndStoppingInItSilencesBothTracks) {
    ASSERT_TRUE(AudioOutput::OpenLoopback());
    MusicPlayer& player = *MusicPlayer::Instance();
    player.Play(Track("Menu"), 0, 0, true, ReplacePlaylist);
    Listen(0.5f);
    player.Play(Track("Battle"), 2, 2, true, ReplacePlaylist);
    // Four quarters make one second, the middle of the two-second fades, where both tracks should
    // be about equally loud.
    for (int quarter = 0; quarter < 4; ++quarter)
        EXPECT_GT(Listen(0.25f), 0.01f);
    ASSERT_THAT(Playing(), UnorderedElementsAre("Music/Menu", "Music/Battle"));
    EXPECT_NEAR(Sources()[0]->Volume(), Sources()[1]->Volume(), 0.03f);

    player.StopPlayback(0.2f);
    // Longer than the 0.2-second fade-out, which has to take in the track still fading in as well.
    Listen(0.4f);
    EXPECT_LT(Listen(0.2f), Silence);
}

TEST_F(AudioTest, TheSameTrackGoesOnUnlessItIsBeingStopped) {
    MusicPlayer& player = *MusicPlayer::Instance();
    player.Play(Track("Menu"), 0, 0, true, ReplacePlaylist);
    Advance(1);
    player.Play(Track("Menu"), 0, 0, true, ReplacePlaylist);
    EXPECT_GT(Sources().at(0)->PlayPosition(), 0.9f);
    player.StopPlayback(1);
    Advance(0.5f);
    // The stop is half done when the track is asked for again. Two seconds outlast that stop and
    // the new fades, and must leave one source at full volume.
    player.Play(Track("Menu"), 0.2f, 0.2f, false, ReplacePlaylist);
    Advance(2);
    EXPECT_THAT(Playing(), ElementsAre("Music/Menu"));
    EXPECT_EQ(Sources().at(0)->Volume(), Track("Menu")->m_volume);
}

TEST_F(AudioTest, PlaylistsChainTheirTracksAndTakeNewOnesWhenShuffled) {
    MusicPlayer& player = *MusicPlayer::Instance();
    const std::string tracks = "Tracks: [{AudioClip: Stingers/Draw}, {AudioClip: Stingers/Lose}], FadeOutTime: 0.5";
    player.Play(*Make<MusicPlaylist>("MusicPlaylist", tracks));
    Advance(2.1f);
    EXPECT_THAT(Playing(), UnorderedElementsAre("Stingers/Draw", "Stingers/Lose"));
    Advance(4);
    EXPECT_THAT(Playing(), IsEmpty());

    player.Play(*Make<MusicPlaylist>("MusicPlaylist", tracks + ", PlayOrder: Shuffled"));
    player.Play(Track("Menu"), 0, 0, true, AddToPlaylistEnd);
    // Track numbers start at 0, so 2 is Menu, added behind the playlist's two. Nothing follows it,
    // and the refused PlayNextTrack must leave it playing.
    EXPECT_TRUE(player.PlayTrack(2));
    EXPECT_FALSE(player.PlayNextTrack());
    Advance(1);
    EXPECT_THAT(Playing(), ElementsAre("Music/Menu"));
}

TEST_F(AudioTest, CuesRespectTheirRepeatTimeAndThrottle) {
    for (const bool kill : {false, true}) {
        SoundCue* cue = Cue(fmt::format("Elements: {}, SoundProperties: {{Throttle: 1, ThrottleType: {}}}",
                                        Element("Stingers/Draw"), kill ? "KillOldest" : "DoNotPlay"));
        const SoundHandle first = PlaySound(cue);
        // At once, the repeat time refuses the cue whatever the throttle type. After 0.2 seconds
        // the throttle of 1 decides: DoNotPlay refuses the new sound and keeps the first,
        // KillOldest plays the new one and ends the first.
        EXPECT_FALSE(PlaySound(cue));
        Advance(0.2f);
        EXPECT_EQ(PlaySound(cue) != nullptr, kill);
        EXPECT_NE(first->IsPlaying(), kill);
        Advance(3);
        EXPECT_TRUE(PlaySound(cue));
    }
}

TEST_F(AudioTest, ElementsAreChosenByTheCuesRule) {
    const std::string elements =
        "Elements: [" + Element("UI/Tap", "Weighting: 0") + ", " + Element("UI/Back") + "], PlaybackType: ";
    // T is Tap and B is Back. A weighting of 0 keeps Tap out of Random but not out of the
    // sequences. The reset delay of 0.2 is shorter than the 0.5 seconds between plays, so that
    // sequence starts over with Tap each time.
    for (const auto& [rule, expected] : {std::pair{"Random", "BBB"},
                                         {"Sequential", "TBT"},
                                         {"SequentialRepeatLast", "TBB"},
                                         {"Sequential, SequenceResetDelay: 0.2", "TTT"},
                                         {"PlayAll", "TBTBTB"}}) {
        SoundCue* cue = Cue(elements + rule);
        std::string initials;
        for (int play = 0; play < 3; ++play) {
            PlaySound(cue);
            const std::vector<std::string> clips = Playing();
            // Index 3 is the letter after "UI/", added once per source playing that clip. Asking
            // for Tap first gives TB whatever order the sources are found in.
            for (const char* name : {"UI/Tap", "UI/Back"})
                initials.append(std::ranges::count(clips, name), name[3]);
            Advance(0.5f);
        }
        EXPECT_EQ(initials, expected) << rule;
    }
}

TEST_F(AudioTest, DelayedSoundsKeepTheirSourceAndAFullPoolDropsTheNext) {
    SoundCue* cue =
        Cue("SoundProperties: {MinRepeatTime: 0}, Elements: " + Element("UI/Tap", "Delay: {min: 1, max: 1}"));
    // Held weakly, so that the last check can see the play released. It and the 31 from the loop
    // fill the pool of 32.
    const std::weak_ptr<SoundPlaybackContext> first = PlaySound(cue);
    for (int i = 1; i < 32; ++i)
        PlaySound(cue);
    EXPECT_FALSE(PlaySound(cue)->IsPlaying());
    Advance(0.9f);
    // At 0.9 of the 1-second delay the sources are taken though nothing is heard yet. The next 0.5
    // seconds cover the rest of the delay and the short clip.
    EXPECT_EQ(Playing().size(), 32u);
    Advance(0.5f);
    EXPECT_TRUE(PlaySound(cue)->IsPlaying());
    EXPECT_TRUE(first.expired()) << "finished plays must not pile up";
}

// A full pool drops the new sound, however important, and leaves what plays alone. The pool is full of a quiet,
// unimportant loop, so anything heard could only have taken a source from it.
TEST_F(AudioTest, AFullPoolDropsTheNewSoundWhateverItsPriority) {
    ASSERT_TRUE(AudioOutput::OpenLoopback());
    const auto cue = [&](int priority, float volume) {
        return Cue(fmt::format("SoundProperties: {{MinRepeatTime: 0, Priority: {}, Volume: {{min: {}, max: {}}}}}, "
                               "Elements: {}",
                               priority, volume, volume, Element("Music/Menu")));
    };
    SoundCue* lesser = cue(255, 0);
    std::vector<std::weak_ptr<SoundPlaybackContext>> filling;
    // The zero repeat time lets the same cue start 32 times in a row, and its volume of 0 keeps
    // the full pool silent.
    for (int i = 0; i < 32; ++i)
        filling.push_back(PlaySound(lesser));
    Step();
    EXPECT_LT(Listen(0.1f), Silence);

    for (const int priority : {255, 128, 0}) {
        SCOPED_TRACE(priority);
        const SoundHandle sound = PlaySound(cue(priority, 1));
        // A null handle and one that is not playing both count as dropped. The number 32 alone
        // would miss a swap, so the first sounds are also checked one by one.
        EXPECT_FALSE(sound && sound->IsPlaying());
        EXPECT_LT(Listen(0.1f), Silence);
        EXPECT_EQ(Playing().size(), 32u);
        EXPECT_TRUE(std::ranges::all_of(filling, [](const auto& context) { return context.lock()->IsPlaying(); }));
    }
}

// A sound drawing away is heard lower, and one coming closer higher, as far as its Doppler level and its place in the
// world let it; the source's clock runs at the rate at which it is heard.
TEST_F(AudioTest, APositionalSoundThatMovesIsHeardShiftedByItsDopplerLevel) {
    // The expected pitch is 1 / (1 + level * speed / SpeedOfSound). At a tenth of the speed of
    // sound that is 1 / 1.1 = 10/11 going away, 1 / 0.9 = 10/9 coming closer and 1 / 1.05 = 20/21
    // at level 0.5. A level or spatial blend of 0 leaves 1.
    constexpr float Speed = AudioSource::SpeedOfSound / 10;
    const struct {
        float spatialBlend, dopplerLevel, speed, heardPitch;
    } cases[] = {
        {1, 1, 0, 1},     {1, 1, Speed, 10 / 11.0f}, {1, 1, -Speed, 10 / 9.0f}, {1, 0.5f, Speed, 20 / 21.0f},
        {1, 0, Speed, 1}, {0, 1, Speed, 1},
    };
    for (const auto& [spatialBlend, dopplerLevel, speed, heardPitch] : cases) {
        SCOPED_TRACE(testing::Message() << spatialBlend << " " << dopplerLevel << " " << speed);
        const SoundHandle sound =
            PlaySound(Cue(fmt::format("SoundProperties: {{MinRepeatTime: 0, SpatialBlend: {}, DopplerLevel: {}}}, "
                                      "Elements: {}",
                                      spatialBlend, dopplerLevel, Element("Music/Menu"))),
                      {100, 0, 0});
        AudioSource& source = *Sources().at(0);
        for (int frame = 0; frame < 30; ++frame) {
            source.Owner().SetPosition(source.Owner().Position() + Vector3(speed * FrameTime, 0, 0));
            Step();
        }
        EXPECT_NEAR(source.HeardPitch(), heardPitch, 0.002f);
        const float before = source.PlayPosition();
        // The same move again keeps the speed steady while the source's clock is measured over one
        // frame.
        source.Owner().SetPosition(source.Owner().Position() + Vector3(speed * FrameTime, 0, 0));
        Step();
        EXPECT_NEAR(source.PlayPosition() - before, FrameTime * heardPitch, 1e-4f);
        sound->StopPlayback();
        Step();
    }
}

TEST_F(AudioTest, NestedVolumesMultiplyAndAContinuousCueRunsUntilItHasFadedOut) {
    const SoundHandle sound = PlaySound(Cue(R"(PlaybackType: PlayAll, PlaybackMode: Continuous,
        SoundProperties: {Volume: {min: 0.8, max: 0.8}, FadeOutTime: 0.5},
        Elements: {Sound: {type: SoundCue, SoundProperties: {Volume: {min: 0.5, max: 0.5}}, Elements: )" +
                                            Element("UI/Open") + "}}"));
    sound->UpdateVolumePercentage(0.5f);
    // 0.8 from the outer cue, 0.5 from the nested one and the 0.5 just set multiply to 0.2.
    EXPECT_FLOAT_EQ(Sources().at(0)->Volume(), 0.2f);
    Advance(2);
    sound->StopPlayback();
    Advance(0.25f);
    // Half of the 0.5-second fade is over, so 0.8 * 0.5 * 0.5 gives 0.2 once more, with the fade's
    // half in place of the percentage set earlier.
    EXPECT_NEAR(Sources().at(0)->Volume(), 0.2f, 0.03f);
    Advance(0.3f);
    EXPECT_FALSE(sound->IsPlaying());
    EXPECT_THAT(Playing(), IsEmpty());
}

TEST_F(AudioTest, CatchingUpMutesEveryBattleAndNoLonger) {
    for (int match = 0; match < 2; ++match) {
        GameObject& battle = Spawn("{}");
        Event<bool> onCatchup;
        AudioManager::Instance()->FollowBattle(battle, onCatchup);
        onCatchup(true);
        EXPECT_TRUE(AudioManager::Instance()->IsMuted());
        // The battle goes in the middle of catching up, without onCatchup(false), so its end alone
        // has to lift the mute.
        DestroyImmediate(&battle);
        Step();
        EXPECT_FALSE(AudioManager::Instance()->IsMuted());
    }
}

TEST_F(AudioTest, TriggersAndTimelinesPlayOncePerOccasion) {
    for (const char* yaml : {"SoundCueTrigger: {Sound: Audio/UI/Toast, PlayEvent: Enabled, StartDelay: 0.1}",
                             "Timeline: {Tracks: {type: SoundCueTrack, Clips: {Start: 0.1, Duration: 0.5, Template: "
                             "Audio/UI/Toast}}}",
                             "{AnimSound: ~, Animator: {States: {Pop: {events: {0.1: PlaySound(Audio/UI/Toast)}}}}}"}) {
        GameObject& object = Spawn(yaml);
        // Three frames end before the 0.1 seconds that each object waits, and 0.3 seconds more end
        // after it. Switching the object off and on makes the second occasion.
        for (int occasion = 0; occasion < 2; ++occasion) {
            object.SetActive(true);
            Step(3);
            EXPECT_THAT(Playing(), IsEmpty()) << yaml;
            Advance(0.3f);
            EXPECT_THAT(Playing(), ElementsAre("UI/Toast")) << yaml;
            object.SetActive(false);
            Advance(1);
        }
    }
}

TEST_F(AudioTest, ATriggerMayPlayAsItsObjectGoesOrRemoveItOnceItHasPlayed) {
    GameObject& leaving = Spawn("SoundCueTrigger: {Sound: Audio/UI/Toast, PlayEvent: Destroy}");
    Step();
    Destroy(&leaving);
    Step();
    EXPECT_THAT(Playing(), ElementsAre("UI/Toast"));
    // Lets the first toast end, as the silence expected below would otherwise not hold.
    Advance(1);

    const Ref<GameObject> once = &Spawn(
        "SoundCueTrigger: {Sound: Audio/UI/Toast, PlayEvent: Start, StartDelay: 1.5, DestroySceneObjectOnPlay: true}");
    Advance(1.4f);
    EXPECT_THAT(Playing(), IsEmpty());
    EXPECT_TRUE(once);
    Advance(0.2f);
    EXPECT_THAT(Playing(), ElementsAre("UI/Toast"));
    EXPECT_FALSE(once);
}

TEST_F(AudioTest, AMissingOrDamagedSoundIsALoggedErrorAndTheRestIsStillHeard) {
    ASSERT_TRUE(AudioOutput::OpenLoopback());
    const std::string whole = Files::Read(*Content::FindFile("sounds", "Stingers/Win", ".ogg")).value();
    AddContent("sounds/Torn.ogg", "OggS, and nothing more");
    AddContent("sounds/Cut.ogg", whole.substr(0, whole.size() / 2));
    // One element has no file, one a file that is no sound, one a sound cut in half. The second
    // logs two errors, for the file and for the resource; the third logs none and plays what is
    // left.
    SoundCue* cue = Cue("PlaybackType: PlayAll, Elements: [" + Element("Nowhere") + ", " + Element("Torn") + ", " +
                        Element("Cut") + "]");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("'Nowhere'"), HasSubstr("Torn.ogg"), HasSubstr("'Torn'")));

    const SoundHandle sound = PlaySound(cue);
    EXPECT_THAT(Playing(), ElementsAre("Cut"));
    EXPECT_GT(Listen(0.5f), 0.1f);
    EXPECT_FALSE(PlaySound(Resources::Load<SoundCue>("Audio/Nowhere")));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Audio/Nowhere")));
}

TEST_F(AudioTest, EveryShippedSoundHasACueIsAudibleAndDoesNotClip) {
    const std::vector<std::string> paths = Content::List("sounds", ".ogg");
    // An empty list would let the loop pass with nothing checked.
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        EXPECT_TRUE(Resources::Find<ISound>("Audio/" + path)) << path;
        const auto [lowest, highest] = std::ranges::minmax(Resources::Load<AudioClip>(path)->Decode().data);
        // The further of the two extremes counts: -31000 and 20000 give 31000, too loud. The unary
        // plus promotes highest as the minus does lowest, so that std::max gets two values of one
        // type.
        EXPECT_THAT(std::max(-lowest, +highest), testing::AllOf(testing::Gt(2000), testing::Lt(30000))) << path;
    }
}

TEST_F(AudioTest, TheBattleStartsAndStopsCuesItKnowsOnlyAsCuesAndTheLintRefusesAnythingElseThere) {
    const Chime& loop = *Spawn("Chime: {Sound: Audio/Units/Run}").GetComponent<Chime>();
    CueHandle running = PlayCue(loop.m_Sound, {1, 0, 2});
    Step();
    EXPECT_THAT(Playing(), ElementsAre("Units/Run"));
    // StopCue also sets the handle it is given to null. The sound itself gets a second to end.
    StopCue(running);
    EXPECT_EQ(running, nullptr);
    Advance(1);
    EXPECT_THAT(Playing(), IsEmpty());
    EXPECT_EQ(PlayCue(nullptr), nullptr);

    const Mistake mistakes[] = {
        {"Chime: {Sound: Art/Props/Rock}", "no resource 'Art/Props/Rock' of the right type"},
    };
    ExpectTheLintToFindEach(mistakes, "tag: a");
}

} // namespace
} // namespace Stonefray
