#include "support/ScriptedBackend.h"
#include "tutorial/BattleSteps.h"
#include "tutorial/TutorialConditions.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialTriggers.h"

#include "engine/core/Scenes.h"
#include "engine/core/Types.h"

namespace Stonefray {
namespace {

/// Writes what happens to it into a shared journal.
class JournalStep : public TutorialStep {
public:
    std::string Name;
    std::vector<std::string>* Journal = nullptr;

    void PerformStep() override { Journal->push_back("perform " + Name); }
    void DestroyStep() override { Journal->push_back("end " + Name); }

    DESCRIBE(JournalStep, TutorialStep, Name);
};

class TutorialTest : public ScriptedBackendTest {
protected:
    TutorialTest() {
        RegisterTypes<JournalStep>();
        manager = Spawn("TutorialManager: {}").GetComponent<TutorialManager>();
        manager->SkipAll = false;
    }
    // Tutorials end their steps as the scene goes, which must happen while the journal is still there.
    ~TutorialTest() override { Scenes::UnloadEverything(); }

    /// A tutorial of the given stages, one journal step each.
    Tutorial& MakeTutorial(std::initializer_list<std::string_view> stages, std::string_view extra = "") {
        GameObject& object = Spawn(fmt::format("Tutorial: {{Id: first, AnalyticId: a}}\n{}", extra));
        Tutorial& tutorial = *object.GetComponent<Tutorial>();
        for (std::string_view name : stages) {
            auto step = std::make_unique<JournalStep>();
            step->Name = name;
            step->Journal = &journal;
            TutorialStage stage;
            stage.Name = std::string(name);
            stage.Steps.push_back(std::move(step));
            tutorial.Stages.push_back(std::move(stage));
        }
        return tutorial;
    }

    size_t CompletionsSent() const {
        return std::ranges::count_if(
            sent, [](const Sent& s) { return s.request.Body().dump().find("first") != std::string::npos; });
    }

    TutorialManager* manager = nullptr;
    std::vector<std::string> journal;
};

TEST_F(TutorialTest, ACompletionIsSentAndLoggedOnceAndAnUnreadableRecordKeepsTheOldSet) {
    manager->SetComplete("first", true);
    manager->SetComplete("first", true);
    EXPECT_TRUE(manager->IsComplete("first"));
    EXPECT_EQ(CompletionsSent(), 1u);
    manager->SetComplete("never", false);

    EXPECT_TRUE(manager->LoadFromJson(R"({"second": {"v": "1.0.0", "other": 1}, "third": {}})"));
    EXPECT_FALSE(manager->IsComplete("first"));
    EXPECT_TRUE(manager->IsComplete("second"));
    EXPECT_TRUE(manager->IsComplete("third"));

    for (std::string_view damaged : {R"({"second": )", R"([1, 2])", R"({"second": 5})"}) {
        EXPECT_FALSE(manager->LoadFromJson(damaged)) << damaged;
        EXPECT_EQ(TakeErrors().size(), 1u) << damaged;
        EXPECT_TRUE(manager->IsComplete("second")) << damaged;
    }

    manager->ResetAll();
    EXPECT_FALSE(manager->IsComplete("second"));
    manager->SkipAll = true;
    EXPECT_TRUE(manager->IsComplete("anything"));
}

TEST_F(TutorialTest, TrackTextsAreNamesInAnyCaseNumbersOrListsOfNames) {
    const std::vector<std::pair<std::string_view, std::optional<int>>> cases = {
        {"None", 0},
        {"NONE", 0},
        {"0", 0},
        {"experimenta", 2},
        {"2", 2},
        {"Default, ExperimentA", 3},
        {"all", -1},
        {"", std::nullopt},
        {"sideways", std::nullopt},
        {"Default,", std::nullopt},
    };
    for (const auto& [text, bits] : cases) {
        std::optional<Tutorial::Track> track = TutorialManager::ParseTrack(text);
        ASSERT_EQ(track.has_value(), bits.has_value()) << text;
        if (bits)
            EXPECT_EQ(static_cast<int>(*track), *bits) << text;
    }
}

TEST_F(TutorialTest, StagesRunInTurnAndTheLastCompletesTheTutorial) {
    Tutorial& tutorial = MakeTutorial({"a", "b"});
    tutorial.Next(false);
    EXPECT_TRUE(journal.empty());
    Step();
    tutorial.DoNext();
    tutorial.DoNext();
    EXPECT_THAT(journal, testing::ElementsAre("perform a", "end a", "perform b", "end b"));
    EXPECT_TRUE(manager->IsComplete("first"));
    EXPECT_EQ(CompletionsSent(), 1u);
    tutorial.DoNext();
    EXPECT_EQ(journal.size(), 4u);
    EXPECT_TRUE(std::ranges::any_of(events, [](const std::string& e) { return e.starts_with("tutorial_complete"); }));
}

TEST_F(TutorialTest, OneCompletedElsewhereRunsThroughItsRestWithoutAnnouncingIt) {
    Tutorial& tutorial = MakeTutorial({"a", "b", "c"});
    tutorial.DoNext();
    manager->LoadFromJson(R"({"first": {"v": "1.0.0"}})");
    events.clear();
    tutorial.DoNext();
    EXPECT_THAT(journal, testing::ElementsAre("perform a", "end a", "perform b", "end b", "perform c", "end c"));
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(sent.empty() || CompletionsSent() == 0);
}

TEST_F(TutorialTest, LeavingTheSceneMidStageEndsTheStageWithoutAdvancing) {
    Tutorial& tutorial = MakeTutorial({"a", "b"});
    tutorial.DoNext();
    Destroy(&tutorial.Owner());
    Step();
    EXPECT_THAT(journal, testing::ElementsAre("perform a", "end a"));
    EXPECT_FALSE(manager->IsComplete("first"));
}

TEST_F(TutorialTest, TriggersWaitForEveryEnabledConditionAndTheTrack) {
    // Outside a match the game-mode test fails whichever way it is negated; a disabled one never blocks.
    Tutorial& blocked = MakeTutorial({"a"}, "GameModeCondition: {GameMode: tutorial, Negate: true}\n"
                                            "TutorialUpdateTrigger: {forceImmediate: true}");
    Step(3);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(blocked.Owner().GetComponent<GameModeCondition>()->Satisfied());

    MakeTutorial({"b"}, "GameModeCondition: {GameMode: tutorial, DisableThisCondition: true}\n"
                        "TutorialCompleteCondition: {PriorTutorials: []}\nTutorialAwakeTrigger: {}");
    EXPECT_TRUE(journal.empty());
    Step();
    EXPECT_THAT(journal, testing::ElementsAre("perform b"));

    // A delayed trigger waits out its delay in game time; the debug one forgets the record and ignores the conditions.
    MakeTutorial({"d"}, "TutorialDelayedUpdateTrigger: {m_delaySeconds: 0.5}");
    Advance(0.4f);
    EXPECT_EQ(journal.size(), 1u);
    Advance(0.2f);
    EXPECT_EQ(journal.back(), "perform d");
    manager->SetComplete("first", true);
    manager->SkipAll = true;
    MakeTutorial({"e"}, "GameModeCondition: {GameMode: arena}\nTutorialDebugTrigger: {forceImmediate: true}");
    Step();
    EXPECT_EQ(journal.back(), "perform e");
    EXPECT_FALSE(manager->SkipAll);
    journal.resize(1);

    // A tutorial off this installation's track keeps its request, but an immediate one still advances it.
    Tutorial& off = MakeTutorial({"c"});
    off.Tracks = Tutorial::Track::None;
    off.Next(false);
    Step(2);
    EXPECT_EQ(journal.size(), 1u);
    off.Next(true);
    EXPECT_EQ(journal.back(), "perform c");
}

} // namespace
} // namespace Stonefray

namespace Stonefray {
namespace {

TEST(ForceBlockFormationTest, TheTopLineIsFarthestAndAnythingButFiveByFiveIsRefused) {
    const std::string empty = "-1,-1,-1,-1,-1";
    const std::string oneAtTop = "-1,-1, 0,-1,-1\r\n" + empty + "\r\n" + empty + "\r\n" + empty + "\r\n" + empty + "\n";
    const std::optional<BlockLayout::Cells> cells = ForceBlockFormation::ParseFormation(oneAtTop);
    ASSERT_TRUE(cells);
    for (int i = 0; i < BlockLayout::Size * BlockLayout::Size; ++i)
        EXPECT_EQ((*cells)[i], i == 4 * BlockLayout::Size + BlockLayout::Pivot ? 0 : BlockLayout::Empty) << i;

    const std::optional<BlockLayout::Cells> words =
        ForceBlockFormation::ParseFormation("x,1,2,3,4\n" + empty + "\n" + empty + "\n" + empty + "\n" + empty);
    ASSERT_TRUE(words);
    EXPECT_EQ((*words)[20], BlockLayout::Empty);
    EXPECT_EQ((*words)[21], 1);

    for (const std::string& wrong : {empty + "\n" + empty, oneAtTop + empty,
                                     "-1,-1\n" + empty + "\n" + empty + "\n" + empty + "\n" + empty, std::string()})
        EXPECT_FALSE(ForceBlockFormation::ParseFormation(wrong)) << wrong;
}

} // namespace
} // namespace Stonefray
