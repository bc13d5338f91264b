/*
 * Checks a single simulated world, from the order in which its objects are called to matches that
 * are saved, damaged and replayed. The fixture registers a probe component that reports its calls
 * through a static event, collects them in `calls`, and sets a short match without overtime.
 * Spawns come into force some frames after they are entered, so most tests enter commands, run a
 * counted number of frames and then look at the board, the mana or the count of refusals. The
 * replay tests play a whole match with seeded random moves and compare the checksums of its frames
 * with those of a second run.
 */
#include "battle/ai/PlayerAI.h"
#include "battle/sim/Hand.h"
#include "battle/sim/look/LookQueue.h"
#include "battle/sim/turns/SerialisableState.h"
#include "battle/units/attacks/Lightning.h"
#include "data/cards/Deck.h"
#include "data/constants/Cards.h"
#include "devtools/ChecksumTrace.h"
#include "devtools/RandomPlay.h"
#include "engine/core/Resources.h"
#include "engine/core/Types.h"
#include "support/MatchTest.h"

namespace Stonefray {
namespace {

using namespace testing;
using enum GameManager::GameState;
constexpr int Wood = Constants::NormalBlockId;

// Reports each call that the simulation makes to it as its id and the call's name, for example "a
// start", and can be made to throw in one of them.
class SimProbe : public SimBehaviour {
public:
    // Static, since the probes are made out of content: the fixture can listen before the first of
    // them exists, and hears them all in one list.
    static inline Event<const std::string&> OnCall;
    std::string m_Id;
    // Runs within SimOnDestroy, so a test can act on the simulation while it is removing objects.
    std::function<void()> whenDestroyed;
    /// The call that throws, if any.
    std::string throwIn;
    /// Each update tells the looks below.
    bool tellsLooks = false;

    void SimAwake() override { Call("awake"); }
    void SimStart(const SimulationTick&) override { Call("start"); }
    void SimUpdate(const SimulationTick&) override {
        Call("update");
        if (tellsLooks)
            TellLooks(Owner(), {LookEvent::Kind::Hurt});
    }
    void SimLateUpdate(const SimulationTick&) override { Call("late"); }
    void SimOnDestroy() override {
        Call("destroy");
        if (whenDestroyed)
            whenDestroyed();
    }

private:
    // The call is reported before it throws, so one that fails is still in the list. An empty
    // `throwIn` equals none of the names and throws nothing.
    void Call(const std::string& name) const {
        OnCall(m_Id + " " + name);
        if (name == throwIn)
            throw std::logic_error("thrown in " + name);
    }

public:
    DESCRIBE(SimProbe, SimBehaviour, m_Id);
};

/// A view that fails whenever it is told anything.
class FailingLook : public Look {
public:
    // One entry for each telling: whether the queue was still holding looks back at that moment.
    // Being static, it outlasts a test, and the fixture's constructor empties it.
    static inline std::vector<bool> toldInAFrame;

    void OnLook(const LookEvent&) override {
        toldInAFrame.push_back(LookQueue::IsHolding());
        throw std::runtime_error("the look fails");
    }

    DESCRIBE(FailingLook, Look);
};

class SimulationTest : public MatchTest {
public:
    std::vector<std::string> calls;

    SimulationTest() {
        RegisterTypes<SimProbe, FailingLook>();
        FailingLook::toldInAFrame.clear();
        SimProbe::OnCall.Add(this, [this](const std::string& call) { calls.push_back(call); });
        // Three probes in one tree: "a" at the root, "b" on an active child and "c" on an inactive
        // one. The tests of order and removal rely on "c" not being called.
        AddContent("resources/Probe.yaml",
                   "{SimProbe: a, /Shown: {SimProbe: b}, /Hidden: {active: false, SimProbe: c}}");
        // Keeps the matches that are played to their end short.
        Rules().game->game_time = 30;
        Rules().game->enable_overtime = false;
    }

    static Ref<GameObject> SpawnProbe() { return Sim().Spawn(Resources::Load<GameObject>("Probe"), {}); }

    /// Plays a whole match at random, against the computer or another player, and gives its checksums and its record.
    std::pair<ChecksumTrace::Values, SerialisableState> PlayAMatch(const MatchSetup& setup = {}) {
        // The trace and the random players are made after Load, for the match that it starts. The
        // seeds are fixed, so a run repeats.
        Load(setup);
        const ChecksumTrace trace;
        RandomPlay first(0, 1);
        std::optional<RandomPlay> second;
        // An idle opponent makes no moves of its own, so a second random player takes side 1. The
        // computer plays that side itself.
        if (setup.opponent == MatchSetup::Opponent::Idle)
            second.emplace(1, 2);
        RunUntil(GAME_OVER_SEQUENCE);
        // Captured once the game is over, so the record holds the turns of the whole match.
        return {trace.Checksums(), Game().CaptureState()};
    }
};

TEST_F(SimulationTest, SpawnsWaitForTheirTurnWhileInstantCommandsRunOnce) {
    Begin();
    // Goes on to a frame that divides by 5, from which the counts of 30 and 31 frames below hold.
    // From frame 7 it runs 3 frames, and from frame 10 a full 5.
    RunFrames(5 - Sim().LocalSimulationFrame() % 5);
    // Without recharge, mana changes by commands alone and can be compared exactly.
    Game().ManaRechargeMultiplier = 0;
    Side(0).SetMana(5);
    Play(0, Wood, 3, 3);
    Sim().AddUserCommand(UserCommandChargeMana(0, 2));
    // 5 - 2 = 3 before a single frame has run: the charge takes effect as it is entered.
    EXPECT_EQ(Side(0).Mana(), 3);

    RunFrames(30);
    EXPECT_FALSE(Board().GetCell(3, 3)->m_Block);
    RunFrames(1);
    EXPECT_TRUE(Board().GetCell(3, 3)->m_Block);
    // Still 3. Had the charge been carried out again when its turn came, this would be 1.
    EXPECT_EQ(Side(0).Mana(), 3);
}

TEST_F(SimulationTest, DiscardedCommandsGiveBackWhatTheyTook) {
    Load();
    std::vector<int> markers;
    Game().OnRemoveDeployMarker.Add(this, [&](int id, float) { markers.push_back(id); });
    // No frame is run in this test, so the commands are still pending when they are discarded and
    // the mana can be compared with this value.
    const Fixed64 mana = Side(0).Mana();
    Sim().AddUserCommand(UserCommandSpawnBlock(0, Wood, 1, 3, 3, 7));
    Sim().AddUserCommand(UserCommandSpawnBlock(1, Wood, 1, 3, 9, 8));
    Sim().AddUserCommand(UserCommandChargeMana(0, 2));
    Sim().AddUserCommand(UserCommandChargeBlockTime(0, 2999));
    // 2999 gives 2: thousandths go in, and the part below a whole unit is dropped.
    EXPECT_EQ(Side(0).FormationTimer, 2);

    Sim().DiscardPendingUserCommands();
    EXPECT_EQ(Side(0).Mana(), mana);
    EXPECT_EQ(Side(0).FormationTimer, 0);
    // Marker 7 came with player 0's block and 8 with player 1's. Only the local side's marker is
    // taken off.
    EXPECT_THAT(markers, ElementsAre(7)) << "the opponent's marker ids mean nothing here";
}

TEST_F(SimulationTest, BadCommandsAreRefusedOrSkippedAndChangeNothing) {
    Begin();
    const int objects = Sim().ObjectCount();
    // These three are turned down as they are entered, so nothing becomes pending. Card 1031 and
    // level 15 do get past this first check in other cases.
    EXPECT_FALSE(Sim().AddUserCommand(UserCommandSpawnUnit(0, 1032, 1, 1, 1)));
    EXPECT_FALSE(Sim().AddUserCommand(UserCommandSpawnUnit(0, 1001, 16, 1, 1)));
    EXPECT_FALSE(Sim().AddUserCommand(UserCommandChargeMana(0, 16)));
    EXPECT_EQ(Sim().PendingCommandsCount(), 0);
    TakeErrors();

    // These fit the wire, so a peer could send them.
    const std::array<int, 4> cases[] = {{0, Wood, 1, 0}, {2, Wood, 1, 1}, {0, 1531, 1, 1}, {0, Wood, 20, 1},
                                        {0, 1001, 1, 0}, {3, 1001, 1, 1}, {0, 1031, 1, 1}, {0, 1001, 20, 1}};
    // The columns are player, card, lane and level, and the row is 2 throughout. Four rows for a
    // block and four for a unit each spoil one value: the level, the player, the card, then the
    // lane.
    for (const auto& [player, card, lane, level] : cases) {
        const int refused = Sim().RefusedCommandsCount();
        Play(player, card, lane, 2, level);
        // The refusal comes when the command's turn is played, not when it is entered, so the
        // delay has to pass before the count goes up.
        RunFrames(CommandDelay);
        EXPECT_EQ(Sim().RefusedCommandsCount(), refused + 1) << card;
        EXPECT_EQ(Sim().ObjectCount(), objects) << card;
    }
}

TEST_F(SimulationTest, ARefusedSpawnStillTakesItsMarkerOffTheBoard) {
    Begin();
    std::vector<int> markers;
    Game().OnRemoveDeployMarker.Add(this, [&](int id, float) { markers.push_back(id); });
    const int refused = Sim().RefusedCommandsCount();
    // Neither lane is on the board.
    Sim().AddScriptedCommand(UserCommandSpawnUnit(0, 1001, 1, 20, 2, 4));
    // The last argument is the marker's id, 4 for the unit and 5 for the block, which the list
    // below expects in this order.
    Sim().AddScriptedCommand(UserCommandSpawnBlock(0, Wood, 1, 20, 2, 5));
    RunFrames(CommandDelay);
    TakeErrors();
    EXPECT_EQ(Sim().RefusedCommandsCount(), refused + 2);
    EXPECT_THAT(markers, ElementsAre(4, 5));
}

/// A fault that one device alone met would part the worlds in silence, so none is passed over.
TEST_F(SimulationTest, AFaultInSimulatedCodeStopsTheFramesAndAbandonsTheMatchAsADesync) {
    // Each phase gets a match of its own, since the fault ends the one before.
    for (const std::string phase : {"awake", "start", "update", "late", "destroy"}) {
        Begin();
        // Held as references that turn empty when their object goes: leaving the match may destroy
        // both, and the checks below must not touch what is gone.
        const Ref<GameManager> game = GameManager::Instance();
        const Ref<Simulation> sim = GameManager::Sim();
        bool toldOfDesync = false;
        sim->OnDesync.Add(this, [&] { toldOfDesync = true; });
        const Ref<GameObject> probe = SpawnProbe();
        probe->GetComponent<SimProbe>()->throwIn = phase;
        // The other phases come in the probe's first frame. To fail in "destroy" it must first
        // live through one, and is then marked for removal.
        if (phase == "destroy") {
            RunFrames(1);
            Sim().Destroy(probe);
        }
        // Taken before the failing frame. The number must be the same afterwards, so the frame
        // that failed is not counted either.
        const int frame = sim->LocalSimulationFrame();
        // Steps the engine and not a number of frames, because the simulation runs none after the
        // fault. It stops early if the simulation has gone.
        for (int step = 0; step < 30 && sim; ++step)
            TheEngine().Step(Time::FixedDelta);

        EXPECT_THAT(TakeErrors(), Contains(HasSubstr("thrown in " + phase))) << phase;
        EXPECT_TRUE(toldOfDesync) << phase;
        if (sim) {
            EXPECT_EQ(sim->LocalSimulationFrame(), frame) << phase << ": no frame runs after the one that failed";
            EXPECT_TRUE(sim->HasFaulted() && sim->IsDesync()) << phase;
        }
        // Either the game manager is gone or it no longer holds a setup; both mean that the match
        // was left.
        EXPECT_FALSE(game && game->Setup()) << phase << ": the match is left";
        calls.clear();
    }
}

TEST_F(SimulationTest, LooksAreToldOfAFrameOnceItIsOverAndCannotFaultIt) {
    AddContent("resources/Watched.yaml", "{SimProbe: w, /Look: {FailingLook: {}}}");
    Begin();
    // The probe sends one Hurt in each update, and the look hangs on a child of its object.
    Sim().Spawn(Resources::Load<GameObject>("Watched"), {})->GetComponent<SimProbe>()->tellsLooks = true;
    RunFrames(3);
    // Three frames give three tellings, each at a time when the queue held nothing back. The look
    // throws each time, yet unlike a throw in a simulated call this is logged and the world does
    // not fault.
    EXPECT_THAT(FailingLook::toldInAFrame, ElementsAre(false, false, false));
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("the look fails")));
    EXPECT_FALSE(Sim().HasFaulted());
}

/// Content that lacks what a component leans on: the component does nothing, rather than fail the match.
class LackingContentTest : public SimulationTest, public WithParamInterface<int> {
public:
    // The card whose template the first two cases replace with a lacking one.
    static constexpr int Mason = 1016;

    // `text` is put in place of `file` before the match begins, and `play` then brings the lacking
    // object into use. `what` names the case when a check fails.
    struct Case {
        const char* what;
        const char* file;
        const char* text;
        std::function<void(LackingContentTest&)> play;
    };
    static const std::vector<Case>& Cases() {
        static const std::vector<Case> cases{
            {"a spell that upgrades to no type at all", "resources/Cards/1016/Prefab.yaml",
             "{inherits: Battle/CardObject, UpgradeBlock: {UpgradeTypes: []}, AutoDestroy: {Lifetime: 1.2}}",
             [](LackingContentTest& test) {
                 // The block must stand at (3, 3) before the spell is cast there, or the spell
                 // would have nothing to upgrade.
                 Play(0, Wood, 3, 3);
                 test.RunFrames(CommandDelay);
                 Play(0, Mason, 3, 3);
             }},
            {"a unit whose template has neither card nor team", "resources/Cards/1016/Prefab.yaml", "{SimProbe: stray}",
             [](LackingContentTest& test) {
                 Play(0, Mason, 3, 3);
                 test.RunFrames(CommandDelay);
                 EXPECT_EQ(test.Sim().RefusedCommandsCount(), 1);
                 // Not even "awake" is reported, so the unit is turned down before its components
                 // are called.
                 EXPECT_THAT(test.calls, IsEmpty()) << "nothing of it joins the world";
             }},
            {"a timed object at the root of the scene", "resources/Fading.yaml", "{AutoDestroy: {Lifetime: 1}}",
             [](LackingContentTest&) { Sim().Spawn(Resources::Load<GameObject>("Fading"), {})->SetParent(nullptr); }},
            {"a bolt that strikes something with no place on the board", "resources/Bare.yaml", "{}",
             [](LackingContentTest&) {
                 // The bolt is made and called by hand, and its target is instantiated without the
                 // simulation. A target that cannot be struck must give false and must not count
                 // as a hit.
                 LightningChain bolt;
                 GameObject& bare = *Instantiate(Resources::Load<GameObject>("Bare"));
                 EXPECT_FALSE(bolt.OnHit({}, bare, {.m_Simulation = &Sim()}));
                 EXPECT_FALSE(bolt.HasHit());
             }},
        };
        return cases;
    }
};

TEST_P(LackingContentTest, DoesNothingAndTheMatchGoesOn) {
    const Case& lacking = Cases().at(GetParam());
    // Before Begin, so that the match finds the changed content when it loads.
    AddContent(lacking.file, lacking.text);
    Begin();
    lacking.play(*this);
    // Longer than the lifetimes of 1 and 1.2 in the cases, so that the timed objects also run out
    // under watch.
    RunSeconds(3);
    EXPECT_THAT(TakeErrors(), IsEmpty()) << lacking.what;
    EXPECT_FALSE(Sim().HasFaulted()) << lacking.what;
}

// The end of a Range is left out, so this gives the indices 0 to 3. A case added to Cases() runs
// only when the 4 is raised too.
INSTANTIATE_TEST_SUITE_P(Cases, LackingContentTest, Range(0, 4));

TEST_F(SimulationTest, ObjectsAreCalledPhaseByPhaseInTheOrderOfArrival) {
    Load();
    const Ref<GameObject> probe = SpawnProbe();
    Sim().Destroy(probe, 2 * (Fixed64::One / 30));
    // This second probe is destroyed before its first frame. It must leave no trace: its calls
    // would show in the list as a second "a awake" and so on.
    Sim().Destroy(SpawnProbe());
    RunFrames(1);
    // Both probes of the tree finish a phase before the next one starts, and the inactive "c" is
    // absent.
    EXPECT_THAT(calls,
                ElementsAre("a awake", "b awake", "a start", "b start", "a update", "b update", "a late", "b late"));
    EXPECT_EQ(probe->Name(), "Probe[0]");
    // The delay of two thirtieths runs out in this second frame. The reference turns empty once
    // the object is gone.
    RunFrames(1);
    EXPECT_EQ(calls.back(), "b destroy");
    EXPECT_FALSE(probe);
}

TEST_F(SimulationTest, ExactlyWhatWasRegisteredIsRemoved) {
    Load();
    const Ref<GameObject> swapped = SpawnProbe(), replaced = SpawnProbe();
    RunFrames(1);
    // After the first frame the tree is changed behind the simulation's back: the child that was
    // registered is switched off and the one that was not is switched on. Removal has to follow
    // what was registered, so "b" hears of it and "c" does not.
    swapped->Find("Shown")->SetActive(false);
    swapped->Find("Hidden")->SetActive(true);
    DestroyImmediate(replaced->Find("Shown"));
    // Asks for another removal from inside a removal. It is put off to the next frame, which the
    // checks below see in `replaced` outliving the first.
    swapped->GetComponent<SimProbe>()->whenDestroyed = [&] { Sim().Destroy(replaced); };

    Sim().Destroy(swapped);
    RunFrames(1);
    EXPECT_THAT(calls, AllOf(Contains("b destroy"), Not(Contains("c destroy"))));
    EXPECT_TRUE(replaced) << "a destroy from the death row waits for the next frame";
    RunFrames(1);
    EXPECT_FALSE(replaced);
    // The count comes back to 0 although one child was destroyed earlier without the simulation.
    EXPECT_EQ(Sim().ObjectCount(), 0);
}

TEST_F(SimulationTest, SavedTurnsReplayToTheSameChecksumsAtAnySpeed) {
    // The softened computer is short of mana, and the more so the better it does: its mana is hashed, so the replay
    // and the catch-up must hold it back exactly as the match did.
    const MatchSetup opponents[] = {{}, {.opponent = MatchSetup::Opponent::Computer, .personaId = 8007}};
    for (const MatchSetup& setup : opponents) {
        SCOPED_TRACE(setup.opponent == MatchSetup::Opponent::Idle ? "another player" : "the softened computer");
        const auto [checksums, record] = PlayAMatch(setup);
        // Guards against an empty match, whose checksums would agree without proving much.
        ASSERT_GT(Sim().ObjectCount(), 10);
        ASSERT_EQ(Side(1).AI() && Side(1).AI()->IsSoftIntroAI, setup.opponent == MatchSetup::Opponent::Computer);
        // Goes through a file, so that writing and reading the record are tested along with the
        // replay.
        ASSERT_TRUE(Simulation::SaveState(record, "replay"));

        for (const bool catchUp : {false, true}) {
            Load(setup);
            // Made before the state is resumed, so that it also sees the frames that a catch-up
            // runs through at once.
            const ChecksumTrace trace;
            Sim().PlayingReplay = !catchUp;
            ASSERT_TRUE(Sim().ResumeState(*Simulation::LoadState("replay")));
            TheEngine().Step(2 * Time::FixedDelta);
            // After a single engine step of two deltas, a catch-up is already past frame 120,
            // while a replay goes at the usual pace.
            EXPECT_EQ(Sim().LocalSimulationFrame() > 120, catchUp);
            RunUntil(GAME_OVER_SEQUENCE);
            EXPECT_EQ(ChecksumTrace::FirstDifference(trace.Checksums(), checksums), std::nullopt);
        }
    }
}

TEST_F(SimulationTest, APausedMatchIsTakenUpAgainOnlyByTheSameMatchAndOnlyUntilItEnds) {
    Begin();
    Play(0, Wood, 3, 3);
    // A card played from the hand as a game plays it, so that the turns that are taken up again allow it too.
    const Deck::Card card = *Side(0).TurnHand->GetUnitCard(2);
    const int cost = card.Details()->ManaCost();
    while (Side(0).DisplayManaInt() < cost)
        RunFrames(1);
    // Row 2 lies on the player's own side. A card that cannot go there is placed three rows from
    // the far end instead.
    const int row = card.Details()->PlacementOptions().m_CanPlaceOnOwnSide ? 2 : Board().TotalRows() - 3;
    Sim().AddUserCommand(UserCommandSpawnUnit(0, card.CardId(), card.Level(), 2, row));
    Sim().AddUserCommand(UserCommandChargeMana(0, cost));
    Sim().AddUserCommand(UserCommandDrawUnitCard(0, 2));
    // Read before another frame runs. The same card must be in the slot after the match has been
    // taken up again.
    const int drawn = Side(0).CurrentHand->GetUnitCard(2)->CardId();
    RunSeconds(3);
    TheEngine().SetPaused(true);
    // The block at (3, 3) tells the two outcomes apart: after one frame of a new match the cell is
    // empty, as a spawn takes some 30 frames, while a resumed match has it already.
    const auto resumes = [&](const MatchSetup& setup) {
        Load(setup);
        RunFrames(1);
        return static_cast<bool>(Board().GetCell(3, 3)->m_Block);
    };

    // Asked first on purpose: the next line shows that loading another match does not use up the
    // paused one.
    EXPECT_FALSE(resumes({.matchId = "another"}));
    ASSERT_TRUE(resumes({}));
    EXPECT_EQ(Side(0).CurrentHand->GetUnitCard(2)->CardId(), drawn);
    RunUntil(GAME_OVER_SEQUENCE);
    EXPECT_FALSE(resumes({}));
}

TEST_F(SimulationTest, DamagedSavedStatesAreRefusedOrPlayedWithoutHarm) {
    const SerialisableState good = PlayAMatch().second;
    Load();
    // The first two spoil the list of peers, by a missing entry and by a wrong order; the other
    // two spoil the turns of one peer. None may be resumed.
    const std::function<void(std::vector<SerialisableState::Peer>&)> damages[] = {
        [](auto& peers) { peers.pop_back(); }, [](auto& peers) { std::swap(peers[0], peers[1]); },
        [](auto& peers) { peers[0].turnStreamBase64 = ".2000000000.A"; },
        [](auto& peers) { peers[1].turnStreamBase64 = "!"; }};
    for (const auto& damage : damages) {
        SerialisableState state = good;
        damage(state.peerDetails);
        EXPECT_FALSE(Sim().ResumeState(state));
    }

    Simulation::SaveState(good, "good");
    const std::string text = *Files::Read(DataFolders::Persistent() / "good");
    // A fixed seed, so the same 60 mutations are tried on each run.
    fgRandom random(1);
    int resumed = 0;
    for (int round = 0; round < 60; ++round) {
        std::string mutated = text;
        const size_t at = random.NextUInt() % text.size();
        // Rounds 0, 5, 10 and so on cut the text at `at`, which is below its length, so 12 of the
        // 60 are shorter. The other 48 overwrite one character.
        if (round % 5 == 0)
            mutated.resize(at);
        else
            mutated[at] = static_cast<char>(random.NextInt('0', 'z'));
        Files::Write(DataFolders::Persistent() / "mutated", mutated);
        const std::optional<SerialisableState> state = Simulation::LoadState("mutated");
        // A shortened text must not load at all. One with a changed character may, if it still
        // reads as a state.
        EXPECT_FALSE(state && mutated.size() < text.size());
        // The order of the conditions matters: `resumed` goes up only for a state that was taken.
        // The first six of those are also played for a frame, after which Load gives a fresh
        // match.
        if (state && Sim().ResumeState(*state) && ++resumed <= 6) {
            RunFrames(1);
            Load();
        }
    }
    // Makes sure that enough damaged states got through for the playing above to have been tried.
    EXPECT_GT(resumed, 6);
    TakeErrors();
}

} // namespace
} // namespace Stonefray
