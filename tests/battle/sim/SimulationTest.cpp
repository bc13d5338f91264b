#include "battle/ai/PlayerAI.h"
#include "battle/sim/turns/SerialisableState.h"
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

class SimProbe : public SimBehaviour {
public:
    static inline Event<const std::string&> OnCall;
    std::string m_Id;
    std::function<void()> whenDestroyed;

    void SimAwake() override { OnCall(m_Id + " awake"); }
    void SimStart(const SimulationTick&) override { OnCall(m_Id + " start"); }
    void SimUpdate(const SimulationTick&) override { OnCall(m_Id + " update"); }
    void SimLateUpdate(const SimulationTick&) override { OnCall(m_Id + " late"); }
    void SimOnDestroy() override {
        OnCall(m_Id + " destroy");
        if (whenDestroyed)
            whenDestroyed();
    }

    DESCRIBE(SimProbe, SimBehaviour, m_Id);
};

class SimulationTest : public MatchTest {
public:
    std::vector<std::string> calls;

    SimulationTest() {
        RegisterTypes<SimProbe>();
        SimProbe::OnCall.Add(this, [this](const std::string& call) { calls.push_back(call); });
        AddContent("resources/Probe.yaml",
                   "{SimProbe: a, /Shown: {SimProbe: b}, /Hidden: {active: false, SimProbe: c}}");
        Rules().game->game_time = 30;
        Rules().game->enable_overtime = false;
    }

    static Ref<GameObject> SpawnProbe() { return Sim().Spawn(Resources::Load<GameObject>("Probe"), {}); }

    /// Plays a whole match at random, against the computer or another player, and gives its checksums and its record.
    std::pair<ChecksumTrace::Values, SerialisableState> PlayAMatch(const MatchSetup& setup = {}) {
        Load(setup);
        const ChecksumTrace trace;
        RandomPlay first(0, 1);
        std::optional<RandomPlay> second;
        if (setup.opponent == MatchSetup::Opponent::Idle)
            second.emplace(1, 2);
        RunUntil(GAME_OVER_SEQUENCE);
        return {trace.Checksums(), Game().CaptureState()};
    }
};

TEST_F(SimulationTest, SpawnsWaitForTheirTurnWhileInstantCommandsRunOnce) {
    Begin();
    RunFrames(5 - Sim().LocalSimulationFrame() % 5);
    Game().ManaRechargeMultiplier = 0;
    Side(0).SetMana(5);
    Play(0, Wood, 3, 3);
    Sim().AddUserCommand(UserCommandChargeMana(0, 2));
    EXPECT_EQ(Side(0).Mana(), 3);

    RunFrames(30);
    EXPECT_FALSE(Board().GetCell(3, 3)->m_Block);
    RunFrames(1);
    EXPECT_TRUE(Board().GetCell(3, 3)->m_Block);
    EXPECT_EQ(Side(0).Mana(), 3);
}

TEST_F(SimulationTest, DiscardedCommandsGiveBackWhatTheyTook) {
    Load();
    std::vector<int> markers;
    Game().OnRemoveDeployMarker.Add(this, [&](int id, float) { markers.push_back(id); });
    const Fixed64 mana = Side(0).Mana();
    Sim().AddUserCommand(UserCommandSpawnBlock(0, Wood, 1, 3, 3, 7));
    Sim().AddUserCommand(UserCommandSpawnBlock(1, Wood, 1, 3, 9, 8));
    Sim().AddUserCommand(UserCommandChargeMana(0, 2));
    Sim().AddUserCommand(UserCommandChargeBlockTime(0, 2999));
    EXPECT_EQ(Side(0).FormationTimer, 2);

    Sim().DiscardPendingUserCommands();
    EXPECT_EQ(Side(0).Mana(), mana);
    EXPECT_EQ(Side(0).FormationTimer, 0);
    EXPECT_THAT(markers, ElementsAre(7)) << "the opponent's marker ids mean nothing here";
}

TEST_F(SimulationTest, BadCommandsAreRefusedOrSkippedAndChangeNothing) {
    Begin();
    const int objects = Sim().ObjectCount();
    EXPECT_FALSE(Sim().AddUserCommand(UserCommandSpawnUnit(0, 1032, 1, 1, 1)));
    EXPECT_FALSE(Sim().AddUserCommand(UserCommandSpawnUnit(0, 1001, 16, 1, 1)));
    EXPECT_FALSE(Sim().AddUserCommand(UserCommandChargeMana(0, 16)));
    EXPECT_EQ(Sim().PendingCommandsCount(), 0);
    TakeErrors();

    // These fit the wire, so a peer could send them.
    const std::array<int, 4> cases[] = {{0, Wood, 1, 0}, {2, Wood, 1, 1}, {0, 1531, 1, 1}, {0, Wood, 20, 1},
                                        {0, 1001, 1, 0}, {3, 1001, 1, 1}, {0, 1031, 1, 1}, {0, 1001, 20, 1}};
    for (const auto& [player, card, lane, level] : cases) {
        Play(player, card, lane, 2, level);
        RunFrames(CommandDelay);
        EXPECT_THAT(TakeErrors(), Not(IsEmpty())) << card;
        EXPECT_EQ(Sim().ObjectCount(), objects) << card;
    }
}

TEST_F(SimulationTest, ObjectsAreCalledPhaseByPhaseInTheOrderOfArrival) {
    Load();
    const Ref<GameObject> probe = SpawnProbe();
    Sim().Destroy(probe, 2 * (Fixed64::One / 30));
    Sim().Destroy(SpawnProbe());
    RunFrames(1);
    EXPECT_THAT(calls,
                ElementsAre("a awake", "b awake", "a start", "b start", "a update", "b update", "a late", "b late"));
    EXPECT_EQ(probe->Name(), "Probe[0]");
    RunFrames(1);
    EXPECT_EQ(calls.back(), "b destroy");
    EXPECT_FALSE(probe);
}

TEST_F(SimulationTest, ExactlyWhatWasRegisteredIsRemoved) {
    Load();
    const Ref<GameObject> swapped = SpawnProbe(), replaced = SpawnProbe();
    RunFrames(1);
    swapped->Find("Shown")->SetActive(false);
    swapped->Find("Hidden")->SetActive(true);
    DestroyImmediate(replaced->Find("Shown"));
    swapped->GetComponent<SimProbe>()->whenDestroyed = [&] { Sim().Destroy(replaced); };

    Sim().Destroy(swapped);
    RunFrames(1);
    EXPECT_THAT(calls, AllOf(Contains("b destroy"), Not(Contains("c destroy"))));
    EXPECT_TRUE(replaced) << "a destroy from the death row waits for the next frame";
    RunFrames(1);
    EXPECT_FALSE(replaced);
    EXPECT_EQ(Sim().ObjectCount(), 0);
}

TEST_F(SimulationTest, SavedTurnsReplayToTheSameChecksumsAtAnySpeed) {
    // The softened computer is short of mana, and the more so the better it does: its mana is hashed, so the replay
    // and the catch-up must hold it back exactly as the match did.
    const MatchSetup opponents[] = {{}, {.opponent = MatchSetup::Opponent::Computer, .personaId = 8007}};
    for (const MatchSetup& setup : opponents) {
        SCOPED_TRACE(setup.opponent == MatchSetup::Opponent::Idle ? "another player" : "the softened computer");
        const auto [checksums, record] = PlayAMatch(setup);
        ASSERT_GT(Sim().ObjectCount(), 10);
        ASSERT_EQ(Side(1).AI() && Side(1).AI()->IsSoftIntroAI, setup.opponent == MatchSetup::Opponent::Computer);
        ASSERT_TRUE(Simulation::SaveState(record, "replay"));

        for (const bool catchUp : {false, true}) {
            Load(setup);
            const ChecksumTrace trace;
            Sim().PlayingReplay = !catchUp;
            ASSERT_TRUE(Sim().ResumeState(*Simulation::LoadState("replay")));
            TheEngine().Step(2 * Time::FixedDelta);
            EXPECT_EQ(Sim().LocalSimulationFrame() > 120, catchUp);
            RunUntil(GAME_OVER_SEQUENCE);
            EXPECT_EQ(ChecksumTrace::FirstDifference(trace.Checksums(), checksums), std::nullopt);
        }
    }
}

TEST_F(SimulationTest, APausedMatchIsTakenUpAgainOnlyByTheSameMatchAndOnlyUntilItEnds) {
    Begin();
    Play(0, Wood, 3, 3);
    Sim().AddUserCommand(UserCommandDrawUnitCard(0, 2));
    const int drawn = Side(0).CurrentHand->GetUnitCard(2)->CardId();
    RunSeconds(3);
    TheEngine().SetPaused(true);
    const auto resumes = [&](const MatchSetup& setup) {
        Load(setup);
        RunFrames(1);
        return static_cast<bool>(Board().GetCell(3, 3)->m_Block);
    };

    EXPECT_FALSE(resumes({.matchId = "another"}));
    ASSERT_TRUE(resumes({}));
    EXPECT_EQ(Side(0).CurrentHand->GetUnitCard(2)->CardId(), drawn);
    RunUntil(GAME_OVER_SEQUENCE);
    EXPECT_FALSE(resumes({}));
}

TEST_F(SimulationTest, DamagedSavedStatesAreRefusedOrPlayedWithoutHarm) {
    const SerialisableState good = PlayAMatch().second;
    Load();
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
    fgRandom random(1);
    int resumed = 0;
    for (int round = 0; round < 60; ++round) {
        std::string mutated = text;
        const size_t at = random.NextUInt() % text.size();
        if (round % 5 == 0)
            mutated.resize(at);
        else
            mutated[at] = static_cast<char>(random.NextInt('0', 'z'));
        Files::Write(DataFolders::Persistent() / "mutated", mutated);
        const std::optional<SerialisableState> state = Simulation::LoadState("mutated");
        EXPECT_FALSE(state && mutated.size() < text.size());
        if (state && Sim().ResumeState(*state) && ++resumed <= 6) {
            RunFrames(1);
            Load();
        }
    }
    EXPECT_GT(resumed, 6);
    TakeErrors();
}

} // namespace
} // namespace Stonefray
