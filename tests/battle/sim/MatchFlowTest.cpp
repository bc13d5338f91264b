/*
 * Takes matches from the intro through play to the result and back to the hub, with a recording
 * backend in place of the real one. The fixture shortens the match through the rules, which a test
 * may change further before Load or Begin starts it. Ending a match reports its result to the
 * backend, and leaving then waits until the test sends the reply. Other tests cover the rush,
 * overtime, ties, pausing and resuming, bad setups, and how decks and hands deal their cards.
 */
#include "battle/sim/GameCompleteResponse.h"
#include "battle/sim/Hand.h"
#include "battle/sim/features/GameIntro.h"
#include "battle/sim/features/GamePlayerStats.h"
#include "battle/sim/features/RushPeriod.h"
#include "battle/sim/features/SuddenDeath.h"
#include "battle/sim/turns/SerialisableState.h"
#include "battle/units/blocks/Block.h"
#include "data/cards/Deck.h"
#include "data/constants/Cards.h"
#include "data/constants/Match.h"
#include "data/constants/Scenes.h"
#include "data/profile/StonefrayUser.h"
#include "engine/core/Scenes.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "foundation/LogFile.h"
#include "net/IMatchBackend.h"
#include "net/MatchInstance.h"
#include "net/MatchSession.h"
#include "support/MatchTest.h"
#include "ui/screens/ScreenRegistry.h"

namespace Stonefray {
namespace {

using namespace testing;
using enum GameManager::GameState;
using Result = Constants::Result;
constexpr int Wood = Constants::NormalBlockId;

// Notes what the match reports and leaves the answer to a finished match to the test, while
// questions about the current match are answered within the call.
struct RecordingBackend : Object, IMatchBackend {
    std::vector<Result> results;
    std::vector<SerialisableState> replays;
    Callback<const GameCompleteResponse&> reply;
    std::string currentMatch;
    int restarts = 0;

    // Being a member of the fixture, it becomes the current backend before the fixture's body runs
    // and so before a test loads its match.
    RecordingBackend() { Current = this; }
    void GameComplete(MatchInstance& match, Callback<const GameCompleteResponse&> onComplete) override {
        results.push_back(match.LocalPlayerResult);
        // Kept rather than called, so a test can check what happens while the reply is still
        // outstanding. A later match overwrites it.
        reply = onComplete;
    }
    void UpdatePlayerGameState(MatchInstance&) override {}
    void SubmitReplay(const SerialisableState& state) override { replays.push_back(state); }
    void GetCurrentMatch(Callback<const std::string&> onReply) override { onReply(currentMatch); }
    void VoidMatch(const std::string&, Callback<bool> onReply) override { onReply(false); }
    void ReportConnectionError(std::string_view) override {}
    void RestartApp() override { ++restarts; }
};

class MatchFlow : public MatchTest {
public:
    RecordingBackend backend;

    MatchFlow() {
        // Play lasts 10 seconds with the rush in the last 4, so it starts at second 6; overtime
        // can add 5 more. Mana starts at nothing and gains a point every 2 seconds until the rush.
        GameModeSections::Game& game = *Rules().game;
        game.game_time = 10;
        game.rush_length = 4;
        game.sudden_death_time_limit = 5;
        game.starting_mana = 0;
        game.mana_regen_rate = 2;
    }
};

// The intro only tells its camera and its number what to show, by the simulation's clock.
TEST_F(MatchFlow, TheIntroZoomsItsCameraAndCountsDownOnItsNumber) {
    AddContent("resources/Battle/Intro.yaml", R"(
GameIntro: {EndTime: 2, HUDAppearTime: 2, ObjectDisableTime: 3, TargetCamera: Rig, StartSize: 10, EndSize: 6}
IntroCountdown: {StartTime: 2, EndTime: 6, NumberText: Number}
/Number: {Label: {}, CountdownNumber: {}}
/Rig: {GameCamera: {}, /Lens: {Camera: {}}}
)");
    Load();
    GameObject& intro = Scenes::FindAll<GameIntro>().at(0)->Owner();
    const Label& number = *intro.Find("Number")->GetComponent<Label>();
    const Camera& lens = *intro.Find("Rig/Lens")->GetComponent<Camera>();
    // Steps whole frames until the simulation's clock reaches the given second, so it may
    // overshoot by part of a frame and does nothing if that time has passed.
    const auto runTo = [&](float seconds) {
        while (Sim().SimClock().ToFloat() < seconds)
            RunFrames(1);
    };

    // The countdown from 2 to 6 has four steps of a second: 3, 2, 1 and "Fight!". So 2.5 is inside
    // the first and 5.5 inside the last. Size 8 is halfway from 10 to 6.
    runTo(2.5);
    EXPECT_EQ(number.Text(), "3");
    EXPECT_NEAR(lens.m_OrthographicSize, 8, 0.2);
    runTo(5.5);
    EXPECT_EQ(number.Text(), "Fight!");
    EXPECT_FLOAT_EQ(lens.m_OrthographicSize, 6);
}

TEST_F(MatchFlow, RunsFromIntroToGameOverAndReportsOnce) {
    Load();
    std::vector<GameState> states;
    // Added after Load, yet it still hears the intro state, which is entered once frames run.
    Game().OnGameStateChanged.Add(this, [&](GameState state) { states.push_back(state); });
    RunFrames(10);
    const int hearts = Rules().game->hearts_start;
    Game().TakeDamage(3, 0, 2);
    EXPECT_EQ(Side(1).HitPoints, hearts) << "walls cannot be hurt during the intro";

    // One block for each side, so that the end can show the winner's standing and the loser's
    // gone.
    Play(0, Wood, 1, 1);
    Play(1, Wood, 1, 12);
    RunUntil(GAME);
    Game().TakeDamage(2, 1, 4);
    // More than the wall has left, so this blow ends the match.
    Game().TakeDamage(hearts + 2, 0, 4);
    RunUntil(GAME_OVER);

    EXPECT_THAT(states, ElementsAre(GAME_INTRO_SEQUENCE, GAME, GAME_OVER_SEQUENCE, GAME_OVER));
    EXPECT_THAT(backend.results, ElementsAre(Result::Win));
    EXPECT_THAT(backend.replays, SizeIs(1));
    EXPECT_TRUE(Board().GetCell(1, 1)->m_Block);
    EXPECT_FALSE(Board().GetCell(1, 12)->m_Block) << "the loser's blocks fall";
    EXPECT_EQ(MatchSession::CurrentMatch()->NormalBlocksDestroyed, 1);

    GamePlayerStats& stats = *Game().GetFeature<GamePlayerStats>();
    EXPECT_EQ(stats.GetStats(0)->WallDamageDone, Rules().game->hearts_max);
    EXPECT_EQ(stats.GetStats(0)->BricksPlaced, 1);
    // Player 0 struck first, but during the intro, where the hit did nothing. First blood goes to
    // player 1, whose hit came before the final blow.
    EXPECT_TRUE(stats.GetStats(1)->FirstBlood && !stats.GetStats(0)->FirstBlood);

    // The banner's animation ends by raising "win_anim_complete"; the way out waits for the backend as well.
    const auto leaveShown = [] {
        return !Scenes::FindObjects([](const GameObject& o) { return o.Name() == "Leave"; }).empty();
    };
    // Time alone must not bring up the way out, since the backend has not replied yet.
    Advance(3);
    EXPECT_FALSE(leaveShown());
    // Ratings are keyed by player id, not by index. The reply both sets the rating and leaves the
    // reward pending for the local user.
    GameCompleteResponse response{.NewPlayerSkillRating = {{Side(0).PlayerId(), 1234}}};
    response.Reward.AdjustCurrency("coins", 7);
    backend.reply(response);
    EXPECT_TRUE(StepUntil(leaveShown, 2));
    EXPECT_EQ(Side(0).FinalSkillRating, 1234);
    EXPECT_EQ(StonefrayUser::GetLocalUser().PendingReward()->GetCurrencyCount("coins"), 7);
}

TEST_F(MatchFlow, TheRushSpeedsUpManaAndFormations) {
    Begin();
    EXPECT_EQ(Side(0).Mana(), 0) << "nothing regenerates during the intro";
    Side(0).FormationTimer = 20;
    // The rush is due after 6 seconds at 30 frames each. These two runs stop just before that
    // moment and just after it, so the switch is pinned to one frame.
    RunFrames(6 * 30 - 2);
    EXPECT_FALSE(Game().GetFeature<RushPeriod>()->IsActive());
    RunFrames(1);
    EXPECT_TRUE(Game().GetFeature<RushPeriod>()->IsActive());
    // Six seconds at a point every 2 give 3 mana. The next 2 seconds count double and add 2 more,
    // while the formation timer goes from 20 to 20 - 6 - 2 * 2 = 10.
    EXPECT_NEAR(Side(0).Mana().ToFloat(), 3, 0.02);
    RunSeconds(2);
    EXPECT_NEAR(Side(0).Mana().ToFloat(), 5, 0.02);
    EXPECT_NEAR(Side(0).FormationTimer.ToFloat(), 10, 0.04);
}

TEST_F(MatchFlow, TimeRunningOutDecidesByLeadOvertimeOrTie) {
    // One match and how it should end, with times in seconds of play.
    struct Case {
        bool overtime;
        /// The second of play in which player 1 is hit.
        std::optional<int> hitAt;
        int endsAt;
        Result result;
    };
    // A lead at second 10 wins at once. With no lead, overtime runs until a hit decides it, here
    // at 12, or until 10 + 5 = 15. A tie counts as a loss, with overtime or without.
    for (const Case& c : {Case{true, 1, 10, Result::Win}, Case{true, 12, 12, Result::Win},
                          Case{true, {}, 15, Result::Lose}, Case{false, {}, 10, Result::Lose}}) {
        // Set before Begin, which starts a new match for each case.
        Rules().game->enable_overtime = c.overtime;
        Begin();
        int frames = 0;
        for (; Game().IsGamePlaying(); ++frames) {
            RunFrames(1);
            if (c.hitAt && frames == *c.hitAt * 30)
                Game().TakeDamage(1, 0, -1);
        }
        EXPECT_NEAR(frames, c.endsAt * 30, 1);
        EXPECT_EQ(Game().GetFeature<SuddenDeath>()->InOvertime(), c.endsAt > 10);
        // The result has reached the backend as soon as play stops, before GAME_OVER.
        EXPECT_EQ(backend.results.back(), c.result);
        RunUntil(GAME_OVER);
    }
    EXPECT_THAT(backend.results, SizeIs(4));
}

TEST_F(MatchFlow, WallsFallingInOneFrameAreATieThatBothSidesLose) {
    Begin();
    Play(1, Wood, 1, 12);
    // Lets the block reach the board first; otherwise the last check could not tell that it was
    // spared.
    RunFrames(CommandDelay);
    // No frame runs between the two hits, so neither wall is judged before the other has fallen
    // too.
    Game().TakeDamage(10, 0, -1);
    Game().TakeDamage(10, 1, -1);
    RunFrames(1);
    EXPECT_EQ(Game().CurrentGamestate(), GAME_OVER_SEQUENCE);
    EXPECT_EQ(Game().GetPlayerInLead(), -1);
    RunUntil(GAME_OVER);
    EXPECT_THAT(backend.results, ElementsAre(Result::Lose));
    EXPECT_TRUE(Board().GetCell(1, 12)->m_Block) << "on a tie no blocks fall";
}

TEST_F(MatchFlow, QuittingIsADrawAndLeavesNoSavedState) {
    AddContent("scenes/Frontend/scn_FrontEnd.yaml", "/Hub:");
    Begin();
    TheEngine().SetPaused(true);
    ASSERT_TRUE(exists(Simulation::SimulationStateFileName()));
    // Must be set before the game resumes, because the backend answers within that call. Naming
    // this match lets it carry on instead of restarting the app.
    backend.currentMatch = MatchSetup().matchId;
    TheEngine().SetPaused(false);
    EXPECT_EQ(backend.restarts, 0);

    Game().AbandonMatch();
    EXPECT_THAT(backend.results, ElementsAre(Result::Draw));
    EXPECT_FALSE(exists(Simulation::SimulationStateFileName()));
    // The match scene is left after this reply, and the game manager goes with it.
    backend.reply({});
    EXPECT_TRUE(StepUntil([] { return Scenes::FindLoaded("scn_FrontEnd"); }));
    EXPECT_FALSE(GameManager::Instance());
}

// Whoever starts a match names the hub's screen to come back to; one that this hub lacks leaves the main screen up.
TEST_F(MatchFlow, LeavingShowsTheReturnScreenOrQuietlyStaysOnTheMainOne) {
    AddContent("scenes/Frontend/scn_FrontEnd.yaml", R"(
/Screens:
  RegisterChildScreens:
  /MainScreen: {MenuScreen: {EnableByDefault: true}}
  /Settings: {MenuScreen: {}})");
    // Covers a screen that the hub has and one that it lacks.
    for (const std::string returnTo : {"Settings", "ArenaSelectPopup", ""}) {
        SCOPED_TRACE(returnTo);
        Begin({.returnToScreenId = returnTo});
        std::vector<std::string> warnings;
        Log::OnMessage.Add(this, [&](LogType type, const std::string& line) {
            if (type >= LogType::Warning)
                warnings.push_back(line);
        });
        Game().AbandonMatch();
        backend.reply({});
        ASSERT_TRUE(StepUntil([] { return Scenes::FindLoaded("scn_FrontEnd"); }));
        Advance(1);
        // The listener refers to this pass's list of warnings, so it is removed before the next
        // pass adds its own.
        Log::OnMessage.RemoveAll(this);
        const ScreenRegistry& screens = *ScreenRegistry::Instance();
        ASSERT_TRUE(screens.GetScreen("Settings"));
        EXPECT_EQ(screens.GetScreen("Settings")->IsShowing(), returnTo == "Settings");
        // The main screen shows in each case, also when Settings has been opened.
        EXPECT_TRUE(screens.GetScreen("MainScreen")->IsShowing());
        EXPECT_THAT(warnings, IsEmpty());
    }
}

TEST_F(MatchFlow, ResumingAMatchThatTheBackendHasForgottenRestartsTheApp) {
    // Unlike the quitting test, this one never gives the backend the match's id, so resuming finds
    // no match to return to.
    Begin();
    TheEngine().SetPaused(true);
    TheEngine().SetPaused(false);
    EXPECT_EQ(backend.restarts, 1);
}

TEST_F(MatchFlow, TheSceneOpenedAloneIsPlayedAgainstTheComputer) {
    // Skips Load and Begin, so the game has to make up its own setup: a match against the
    // computer, which takes side 1.
    Scenes::LoadNow(Constants::GameplaySceneName);
    Advance(2);
    EXPECT_EQ(Game().Setup()->MatchId, "ai_match");
    EXPECT_EQ(Player::GetAIPlayer().Get(), &Side(1));
    // Two seconds are about 60 frames; the lower bound leaves room for starting up.
    EXPECT_GT(Sim().LocalSimulationFrame(), 50);
}

TEST_F(MatchFlow, AnUnknownModeGoesToTheErrorSceneInsteadOfCrashing) {
    Load({.gameMode = "no such mode", .opponent = MatchSetup::Opponent::Computer});
    Advance(1);
    EXPECT_TRUE(Scenes::FindLoaded("scn_Error"));
    EXPECT_THAT(LogFile::GetLogContent(), HasSubstr("without a playable game mode"));
    // The errors logged on the way are expected here, so they are taken out of the record.
    TakeErrors();
}

TEST_F(MatchFlow, DeckRulesReplaceTheCardsAndThenTheirLevels) {
    // 1501 is a block card, so the unit slots can hold just the other two. Levels are set after
    // the cards are replaced, so the forced cards get the tournament level as well.
    Rules().deck = {.tournament_level = true, .forced_cards = {1003, 1006, 1501}};
    Load();
    for (int slot = 0; slot < Hand::NumUnitCards(); ++slot) {
        const Deck::Card& card = *Side(1).CurrentHand->GetUnitCard(slot);
        EXPECT_THAT(card.CardId(), AnyOf(1003, 1006));
        EXPECT_EQ(card.Level(), card.TournamentLevel());
    }
}

TEST_F(MatchFlow, AHandWalksTheDeckAndSkipsBlocksAndWhatIsOnShow) {
    const auto deck = std::make_shared<Deck>();
    // The block sits second so that dealing has to step over it: the slots get 1001, 1002, 1003
    // and 1004.
    for (const int id : {1001, 1501, 1002, 1003, 1004, 1005, 1006})
        deck->m_Cards.emplace_back(id, 1);
    fgRandom random(1);
    Hand hand(deck, random);
    EXPECT_EQ(hand.GetUnitCard(3)->CardId(), 1004);
    EXPECT_EQ(hand.DrawUnitCard(0, random)->CardId(), 1005);
    EXPECT_EQ(hand.DrawUnitCard(1, random)->CardId(), 1006);
    // The walk has passed the end of the deck and starts over. 1001 is free again, since its slot
    // was drawn anew.
    EXPECT_EQ(hand.GetNextUnitCard()->CardId(), 1001);
    // A fresh generator with the same seed gives the same number only if the hand has taken none
    // from this one.
    EXPECT_EQ(random.NextUInt(), fgRandom(1).NextUInt()) << "a deck with enough cards needs no chance";
    EXPECT_EQ(hand.DrawBlockCard(random), 1501);

    // An empty deck gives no unit card, but a block draw still falls back to the normal block.
    const Hand empty(std::make_shared<Deck>(), random);
    EXPECT_EQ(empty.GetUnitCard(0), nullptr);
    EXPECT_EQ(empty.DrawBlockCard(random), Wood);
}

} // namespace
} // namespace Stonefray
