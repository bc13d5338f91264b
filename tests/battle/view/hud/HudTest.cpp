/*
 * Drives a match by setting hit points, clock time, taunts or connection events directly, then
 * steps the engine and reads what the HUD objects show. The HUD picks changes up as frames pass,
 * so a step or an advance stands between a change and its check. Side(0) is the local side in
 * these tests and Side(1) the opponent. Many cases are tables whose rows run in one match, so a
 * row starts from the state that the row before it left.
 */
#include "battle/sim/features/GameClock.h"
#include "battle/sim/features/GamePlayerStats.h"
#include "battle/view/hud/AssetPreloader.h"
#include "battle/view/hud/GameHUD.h"
#include "battle/view/hud/MatchClock.h"
#include "battle/view/hud/PlayerPanels.h"
#include "battle/view/hud/Taunts.h"
#include "battle/view/hud/Walls.h"
#include "data/GlobalConfig.h"
#include "data/profile/StonefrayUser.h"
#include "engine/animation/Animator.h"
#include "engine/core/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "net/packets/SmallPackets.h"
#include "support/MatchTest.h"

namespace Stonefray {
namespace {

using State = HeartBarHeart::HeartState;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;

class HudTest : public MatchTest {
public:
    // Picks the bar whose player being Side(0) agrees with the flag, so false gives the bar of the
    // other side. It throws when there is none, since it returns a reference and has no null to
    // give.
    static HeartBarController& Bar(bool local) {
        for (HeartBarController* bar : Scenes::FindAll<HeartBarController>())
            if ((bar->GetPlayer() == &Side(0)) == local)
                return *bar;
        throw std::runtime_error("no heart bar");
    }
    static std::vector<State> States(const HeartBarController& bar) {
        std::vector<State> states;
        for (const Ref<HeartBarHeart>& heart : bar.Hearts())
            states.push_back(heart->State());
        return states;
    }
    // Needs a bar with at least one heart, as back() on an empty list is undefined.
    static std::string_view LastHeartAnimation(const HeartBarController& bar) {
        return bar.Hearts().back()->GetComponent<Animator>()->CurrentState();
    }
    static Label& ClockLabel() {
        return *Scenes::Find<TimeIndicator>()->Owner().Find("Top/Clock/Time")->GetComponent<Label>();
    }
    static GameClock& Clock() { return *Game().GetFeature<GameClock>(); }
};

constexpr State F = State::Full, H = State::HalfFull, E = State::Empty;

TEST_F(HudTest, HeartsFollowTheMaximumAndTheHitsOfTheirOwnSide) {
    Begin();
    HeartBarController& mine = Bar(true);
    HeartBarController& theirs = Bar(false);
    EXPECT_THAT(States(mine), ElementsAreArray({F, F, F, F, F}));

    // Hearts added to fit an odd maximum show its state at once, not the template's full heart.
    Side(0).MaxHitPoints = Side(0).HitPoints = 9;
    // A heart stands for two points, so 9 points need five hearts: four full and a half one.
    Step();
    EXPECT_THAT(States(mine), ElementsAreArray({F, F, F, F, H}));
    Side(0).MaxHitPoints = 6;
    Side(0).HitPoints = 6;
    // A smaller maximum takes hearts away instead of leaving them empty: 6 points leave three.
    Step();
    EXPECT_THAT(States(mine), ElementsAreArray({F, F, F}));
    Side(0).MaxHitPoints = Side(0).HitPoints = 10;
    Step();

    // The opponent scores: only our bar changes, and it warns once few are left.
    const struct {
        int hitPointsAfter;
        std::vector<State> states;
        std::string_view animation;
    } hits[] = {
        {7, {F, F, F, H, E}, "Damaged"},
        {3, {F, H, E, E, E}, "Low"},
        {2, {F, E, E, E, E}, "Last"},
        {0, {E, E, E, E, E}, "Last"},
    };
    for (const auto& hit : hits) {
        SCOPED_TRACE(hit.hitPointsAfter);
        // The damage is the distance from the current points to the row's target, so the blows are
        // 3, 4, 1 and 2, starting from 10. Reordering the rows could make a blow negative.
        Game().TakeDamage(Side(0).HitPoints - hit.hitPointsAfter, 1, -1);
        Step(3);
        EXPECT_THAT(States(mine), ElementsAreArray(hit.states));
        EXPECT_EQ(LastHeartAnimation(mine), hit.animation);
        EXPECT_THAT(States(theirs), ElementsAreArray({F, F, F, F, F}));
    }
}

using RetiredPanelTest = EngineTest;

TEST_F(RetiredPanelTest, ARetiredPanelOnlyReportsItselfEachTimeItIsEnabled) {
    for (const char* type :
         {"GamePlayerLevelText", "GamePlayerPrestigeBadgeImage", "GamePlayerSkillRatingText", "GamePlayerTitleText"}) {
        // Doubled braces are literal in a format string, so the first type gives "/Panel:
        // {GamePlayerLevelText: {ForPlayer: Opponent}}".
        GameObject& panel = Spawn(fmt::format("/Panel: {{{}: {{ForPlayer: Opponent}}}}", type));
        for (int enabling = 0; enabling < 2; ++enabling) {
            // The first pass reads the error raised by spawning, the second the one raised by
            // switching the panel off and on. ElementsAre with a single matcher also fails on a
            // second error, so one enabling may report just once.
            EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(fmt::format("Deprecated behaviour '{}' at '", type))));
            panel.SetActive(false);
            panel.SetActive(true);
        }
        DestroyImmediate(&panel);
        // The last switching on left an error that no pass has read. It is drained here, or it
        // would be counted against the next type.
        TakeErrors();
    }

    // The skill rating's kinds keep their numbers, which older scenes wrote.
    using enum GamePlayerSkillRatingText::SkillState;
    for (const auto& [name, kind, number] : {std::tuple{"StartingValue", StartingValue, 0},
                                             {"FinalValue", FinalValue, 1},
                                             {"ChangeValue", ChangeValue, 2}}) {
        GameObject& panel = Spawn(fmt::format("GamePlayerSkillRatingText: {{Type: {}}}", name));
        // Spawning this retired type reports an error as well, which is taken so that it does not
        // linger.
        TakeErrors();
        EXPECT_EQ(panel.GetComponent<GamePlayerSkillRatingText>()->Type, kind) << name;
        EXPECT_EQ(static_cast<int>(kind), number);
    }
}

TEST_F(HudTest, HeartsAsText) {
    HeartsStatFormatter formatter;
    // Two points make a full heart and an odd one left over makes a half: 5 gives two full and one
    // half. Zero and negative numbers give an empty text.
    EXPECT_EQ(formatter.GetFormattedNumber(5, ""),
              "<sprite name=FullHeart><sprite name=FullHeart><sprite name=HalfHeart>");
    EXPECT_EQ(formatter.GetFormattedNumber(1, ""), "<sprite name=HalfHeart>");
    EXPECT_EQ(formatter.GetFormattedNumber(0, ""), "");
    EXPECT_EQ(formatter.GetFormattedNumber(Fixed64(-3), ""), "");
}

TEST_F(HudTest, ClockReadsMinutesAndBlinksInTheLastSeconds) {
    Begin();
    // The text drops the fraction: 75.5 seconds is 75 whole seconds, one minute and 15. Red begins
    // below ten seconds and comes and goes from there, so 9.5 and 0.3 are red while 8.5 is white
    // again.
    const struct {
        float remaining;
        std::string text;
        bool red;
    } readings[] = {
        {75.5f, "1:15", false}, {60.5f, "1:00", false}, {59.5f, "0:59", false}, {11.5f, "0:11", false},
        {10.5f, "0:10", false}, {9.5f, "0:09", true},   {8.5f, "0:08", false},  {0.3f, "0:00", true},
    };
    for (const auto& reading : readings) {
        SCOPED_TRACE(reading.text);
        Clock().SetGameTimeRemaining(Fixed64::FromFloat(reading.remaining));
        Step();
        EXPECT_EQ(ClockLabel().Text(), reading.text);
        EXPECT_EQ(ClockLabel().Colour() != Color::White(), reading.red);
    }
}

TEST_F(HudTest, WarningComesOnceAndTheCountdownShowsItsSeconds) {
    Begin();
    // The warning, alarm and countdown are looked up by path under the object that holds the
    // TimeIndicator, so renaming one of them in the scene breaks this test.
    GameObject& hud = Scenes::Find<TimeIndicator>()->Owner();
    GameObject& warning = *hud.Find("Warning");
    GameObject& alarm = *hud.Find("Top/Clock/Alarm");
    GameObject& number = *hud.Find("Countdown/Number");
    EXPECT_FALSE(warning.ActiveSelf());

    // One second above the threshold nothing shows yet. At exactly 30 the warning appears, while
    // the alarm and the number still wait for the last seconds.
    Clock().SetGameTimeRemaining(31);
    RunFrames(2);
    EXPECT_FALSE(warning.ActiveSelf());
    Clock().SetGameTimeRemaining(30);
    RunFrames(2);
    EXPECT_TRUE(warning.ActiveSelf());
    EXPECT_FALSE(alarm.ActiveSelf());
    EXPECT_FALSE(number.ActiveSelf());

    // The countdown drops the fraction as the clock does, so 9.5 seconds read "9".
    Clock().SetGameTimeRemaining(Fixed64::FromFloat(9.5f));
    RunFrames(1);
    Step();
    EXPECT_TRUE(alarm.ActiveSelf());
    EXPECT_TRUE(number.ActiveSelf());
    EXPECT_EQ(number.GetComponent<Label>()->Text(), "9");

    // Below one second there is no whole second left to show, so the number and the countdown that
    // holds it both go, rather than showing "0".
    Clock().SetGameTimeRemaining(Fixed64::FromFloat(0.5f));
    RunFrames(1);
    Step();
    EXPECT_FALSE(number.ActiveSelf());
    EXPECT_FALSE(hud.Find("Countdown")->ActiveSelf());
}

TEST_F(HudTest, OwnWallCrumblesAsItLosesPointsAndItsKingFalls) {
    Begin();
    GameObject* wall = nullptr;
    // Both walls have the same component, so the local one is told apart by its object's name.
    for (WallController* candidate : Scenes::FindAll<WallController>())
        if (candidate->Owner().Name() == "OwnWall")
            wall = &candidate->Owner();
    ASSERT_TRUE(wall);
    // Gathers the name of each look that is active. Comparing the list with a single name
    // therefore also proves that the other four are hidden.
    const auto shown = [&] {
        std::vector<std::string> looks;
        for (const char* look : {"Whole", "Chipped", "Broken", "Crumbling", "Ruined"})
            if (wall->Find(look)->ActiveSelf())
                looks.emplace_back(look);
        return looks;
    };
    Animator* king = nullptr;
    for (WallAvatarController* avatar : Scenes::FindAll<WallAvatarController>())
        if (avatar->GetPlayer() == &Side(0))
            king = avatar->GetAnimator();
    ASSERT_TRUE(king);
    // The blows take 1, 3, 3 and 3 points from 10. The wall is still whole at 9, and these steps
    // jump over "Chipped". The king plays "Hit" as long as points remain and "Death" on the blow
    // that takes the last.
    const struct {
        int hitPointsAfter;
        const char* look;
        std::string_view kingState;
    } hits[] = {{9, "Whole", "Hit"}, {6, "Broken", "Hit"}, {3, "Crumbling", "Hit"}, {0, "Ruined", "Death"}};
    for (const auto& hit : hits) {
        SCOPED_TRACE(hit.look);
        Game().TakeDamage(Side(0).HitPoints - hit.hitPointsAfter, 1, -1);
        Step(2);
        EXPECT_THAT(shown(), testing::ElementsAre(hit.look));
        EXPECT_EQ(king->CurrentState(), hit.kingState);
    }
    // Healing leaves the look until the next drop.
    Side(0).HitPoints = 10;
    Step(2);
    EXPECT_THAT(shown(), testing::ElementsAre("Ruined"));
}

TEST_F(HudTest, PointsReadAsANumberAndABarThatPulsesWhenFewAreLeft) {
    Begin();
    ScoreIndicator* mine = nullptr;
    for (ScoreIndicator* indicator : Scenes::FindAll<ScoreIndicator>())
        if (indicator->Owner().Name() == "Own")
            mine = indicator;
    ASSERT_TRUE(mine);
    Label& number = *mine->Owner().Find("Points/Text")->GetComponent<Label>();
    Image& bar = *mine->Owner().Find("Gauge/Fill")->GetComponent<Image>();
    Step(2);
    EXPECT_EQ(number.Text(), "10");
    EXPECT_FLOAT_EQ(bar.Owner().LocalScale().x, 1);
    // Kept from the full bar, to be compared with the colour after the last case.
    const Color full = bar.Colour();

    // The fill is the points over 10 and stops at zero, while the text keeps the real number: -2
    // reads "-2" over an empty bar. Pulsing starts at 3, so 4 is the last steady value.
    const struct {
        int hitPoints;
        float fill;
        bool pulses;
    } cases[] = {{7, 0.7f, false}, {4, 0.4f, false}, {3, 0.3f, true}, {0, 0, true}, {-2, 0, true}};
    for (const auto& point : cases) {
        SCOPED_TRACE(point.hitPoints);
        Side(0).HitPoints = point.hitPoints;
        // A pulse cannot be seen in one frame. The red channel is sampled over twelve, and a bar
        // that pulses has a lowest value different from its highest.
        std::vector<float> reds;
        for (int frame = 0; frame < 12; ++frame) {
            Step();
            reds.push_back(bar.Colour().r);
        }
        EXPECT_EQ(number.Text(), std::to_string(point.hitPoints));
        EXPECT_NEAR(bar.Owner().LocalScale().x, point.fill, 1e-5f);
        EXPECT_FLOAT_EQ(bar.Owner().LocalScale().y, 1);
        EXPECT_EQ(std::ranges::minmax(reds).min != std::ranges::minmax(reds).max, point.pulses);
    }
    EXPECT_NE(bar.Colour(), full);
}

TEST_F(HudTest, OpponentFaceFollowsItsHitPoints) {
    Begin();
    Animator& face = *Scenes::Find<RobotScreen>()->GetComponent<Animator>();
    // The last pair goes back up from 2 to 8, which shows that the face also recovers and does not
    // just get worse.
    for (const auto& [hitPoints, state] : {std::pair{10, "Calm"}, {5, "Wary"}, {2, "Cornered"}, {8, "Calm"}}) {
        Side(1).HitPoints = hitPoints;
        Step(3);
        EXPECT_EQ(face.GetFloat("HP"), static_cast<float>(hitPoints));
        EXPECT_EQ(face.CurrentState(), state);
    }
}

TEST_F(HudTest, ThePanelOffersOnlyTheTauntsThatThePlayerOwns) {
    // 2194 is a reward of the season's track that this player has yet to earn; a signed-in game knows what it owns.
    GlobalConfig::Instance()->LoadedViaBootstrap = true;
    Begin();
    // The number beside each taunt is how many are owned, so the zero for 2194 lists it as known
    // but not owned.
    StonefrayUser::GetLocalUser().OnUserInventoryUpdated({{2177, 1}, {2178, 1}, {2194, 0}});
    TauntButtonContainer* panel = Scenes::Find<TauntButtonContainer>(Search::IncludeInactive);
    ASSERT_NE(panel, nullptr);
    // The buttons are read after the panel has been opened and stepped, because what it offers is
    // judged by which children are active.
    panel->UI_Toggle();
    Step();
    std::vector<std::string> offered;
    // Children without a TauntButton are skipped, and so are buttons that are hidden, which is how
    // a taunt that is not owned stays out of the list.
    for (const auto& child : panel->Owner().Children())
        if (child->GetComponent<TauntButton>() && child->ActiveSelf())
            offered.push_back(child->Name());
    EXPECT_THAT(offered, testing::ElementsAre("T2177", "T2178"));
}

TEST_F(HudTest, TauntsShowOnTheirSenderSideForTwoSecondsAndAreCounted) {
    Begin();
    GameObject* mine = nullptr;
    GameObject* theirs = nullptr;
    // The conditional picks which of the two pointers receives the display's object. Inactive
    // objects must be searched, as a bubble with nothing to say is switched off.
    for (TauntDisplay* display : Scenes::FindAll<TauntDisplay>(Search::IncludeInactive))
        (display->ShowFromThisPlayer(Side(0)) ? mine : theirs) = &display->Owner();
    ASSERT_TRUE(mine && theirs);
    // The count is compared with its value from before the taunt, so the test does not rely on it
    // starting at zero.
    const int usedBefore = Game().GetFeature<GamePlayerStats>()->GetStats(0)->EmotesUsed;

    TauntButton::SendTaunt(2178);
    Step();
    EXPECT_TRUE(mine->ActiveSelf());
    EXPECT_FALSE(theirs->ActiveSelf());
    EXPECT_EQ(Game().GetFeature<GamePlayerStats>()->GetStats(0)->EmotesUsed, usedBefore + 1);

    // A second taunt a second later cuts the first short and shows for its own two seconds.
    Advance(1);
    TauntButton::SendTaunt(2194);
    // By now the first taunt would be 2.5 seconds old and gone, so a visible bubble means that the
    // second started a fresh two seconds. Another 0.7 brings the second to 2.2 and past its end.
    Advance(1.5f);
    EXPECT_TRUE(mine->ActiveSelf());
    Advance(0.7f);
    EXPECT_FALSE(mine->ActiveSelf());

    // The opponent's taunts go to the other bubble, and one from no player of the match to none.
    TauntPacket packet;
    packet.m_fromPlayerIndex = 1;
    packet.m_tauntId = 2177;
    packet.TriggerReceivedEvent();
    // The same packet is sent again with just the sender changed. No player has index 7, so the
    // bubbles must stay as the previous packet left them.
    packet.m_fromPlayerIndex = 7;
    packet.TriggerReceivedEvent();
    Step();
    EXPECT_TRUE(theirs->ActiveSelf());
    EXPECT_FALSE(mine->ActiveSelf());
}

TEST_F(HudTest, TheOpponentsPortraitFollowsTheirDeviceButAComputerNeverComesOrGoes) {
    using enum IRelayLink::PeerConnectionState;
    // The same changes run against a person and a computer. For the computer each expected value
    // is false, even when its own peer id is reported as gone.
    for (const auto opponent : {MatchSetup::Opponent::Idle, MatchSetup::Opponent::Computer}) {
        SCOPED_TRACE(static_cast<int>(opponent));
        Begin({.opponent = opponent});
        const GameObject& offline = Scenes::Find<OpponentConnectionStatus>(Search::IncludeInactive)->Owner();
        const int theirs = Player::GetRemotePlayer()->PeerId();
        const int mine = Player::GetLocalPlayer()->PeerId();
        const bool person = opponent == MatchSetup::Opponent::Idle;

        // The order carries the meaning. After the opponent goes, neither our own peer nor an
        // unknown one (theirs + 5) coming may clear the mark; just the opponent's return does.
        // Then our own loss must not raise it, and the opponent's second loss must.
        const struct {
            int peerId;
            IRelayLink::PeerConnectionState state;
            bool offline;
        } changes[] = {
            {theirs, Disconnected, person}, {mine, Connected, person},   {theirs + 5, Connected, person},
            {theirs, Connected, false},     {mine, Disconnected, false}, {theirs, Disconnected, person},
        };
        for (const auto& change : changes) {
            IRelayLink::OnPeerConnectionStateChanged(change.peerId, change.state);
            Step();
            EXPECT_EQ(offline.ActiveSelf(), change.offline)
                << change.peerId << (change.state == Connected ? " came" : " went");
        }
    }
}

/// A connection to the relay that works, over which the opponent says nothing.
struct QuietLink : Object, IRelayLink {
    // Constructing the link makes it the current one, so it has to exist before the match that
    // uses it is loaded.
    QuietLink() { Current = this; }
    bool IsConnectedToServer() const override { return true; }
    int ActivePeerCount() const override { return 1; }
    // Updates are dropped, so no answer ever comes back through this link and the opponent stays
    // silent.
    void SendPeerUpdate(const PeerUpdate&, int) override {}
    void CloseConnections(std::string_view) override {}
};

TEST_F(HudTest, ASilentOpponentIsAwaitedBehindTheOverlayUntilTheRelaySaysTheyHaveLeft) {
    QuietLink link;
    Load({.opponent = MatchSetup::Opponent::Remote});
    const GameObject& overlay = *Scenes::Find<GameHUD>()->Owner().Find("Waiting");
    // It is the opponent who has gone quiet: this device's own connection is fine, and never said to be reconnecting.
    const GameObject& reconnecting = *Scenes::Find<GameHUD>()->Owner().Find("Reconnecting");
    // Lets time pass, reports the server's status once more, checks that the reconnecting notice
    // stayed hidden, and returns whether the waiting overlay is up. The calls add up: 2.9 seconds
    // of silence show nothing, and 1.2 more, 4.1 in all, show the overlay.
    const auto shownAfter = [&](float seconds) {
        Advance(seconds);
        // As the relay connection does in every frame.
        IRelayLink::OnServerConnectionStatusChanged(false);
        EXPECT_FALSE(reconnecting.ActiveSelf());
        return overlay.ActiveSelf();
    };
    EXPECT_FALSE(shownAfter(2.9f));
    EXPECT_TRUE(shownAfter(1.2f));
    // The frame number is taken while the overlay is up. Five seconds later it must be the same,
    // as the simulation stands still while it waits.
    const int frame = Sim().LocalSimulationFrame();
    EXPECT_TRUE(shownAfter(5));
    EXPECT_EQ(Sim().LocalSimulationFrame(), frame);

    // Once the opponent counts as gone there is nobody to wait for: the overlay goes and the frame
    // number climbs again.
    IRelayLink::OnPeerConnectionStateChanged(Player::GetRemotePlayer()->PeerId(),
                                             IRelayLink::PeerConnectionState::Disconnected);
    EXPECT_FALSE(shownAfter(1));
    EXPECT_GT(Sim().LocalSimulationFrame(), frame);
}

TEST_F(HudTest, PreloaderCopiesEachTemplateOnceForOneFrameAndSaysSo) {
    Load();
    std::vector<bool> announced;
    // The listener is added after loading, since Game() is its owner, and before the first frame,
    // or the opening announcement would be missed.
    AssetPreloader::OnPreloading.Add({&Game(), [&](bool preloading) { announced.push_back(preloading); }});
    AssetPreloader& preloader = *Scenes::Find<AssetPreloader>();
    RunFrames(1);
    ASSERT_TRUE(preloader.Owner().Find("Copies"));
    GameObject& copies = *preloader.Owner().Find("Copies");
    // Both sides share the starter deck, so the second side adds nothing new.
    const int copied = copies.ChildCount();
    EXPECT_GT(copied, 10);
    // One child for each template that the preloader counted means that no template was copied
    // twice. The parent is inactive, so the copies under it are not active in the scene.
    EXPECT_EQ(static_cast<size_t>(copied), preloader.CopiedCount());
    EXPECT_FALSE(copies.ActiveSelf());
    RunFrames(2);
    Step();
    EXPECT_EQ(copies.ChildCount(), 0);
    // Exactly two announcements are expected: true when preloading starts and false when it ends.
    EXPECT_THAT(announced, testing::ElementsAre(true, false));
}

} // namespace
} // namespace Stonefray
