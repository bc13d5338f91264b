/*
 * Exercises the tutorial system against a scripted backend: how completions are recorded, how
 * stages advance, and when triggers and conditions let them. Objects are spawned from YAML text,
 * frames pass through Step or Advance, and the outcome is read from a journal that the steps
 * write, from the requests in sent and from the logged errors. The tutorials and their manager
 * share one set of completed ids, so a change to that set can alter what a running tutorial does
 * next. Reading errors with TakeErrors also removes them, so counts start afresh after each read.
 * A separate suite at the end checks how block formations are parsed from text.
 */
#include "support/ScriptedBackend.h"
#include "tutorial/BattleSteps.h"
#include "tutorial/TutorialConditions.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialTriggers.h"

#include "backend/core/Backend.h"
#include "data/GlobalConfig.h"
#include "data/cards/CardDetails.h"
#include "data/cards/Deck.h"
#include "data/constants/Cards.h"
#include "data/profile/StonefrayUser.h"
#include "engine/core/Scenes.h"
#include "engine/core/Types.h"

namespace Stonefray {
namespace {

/// Writes what happens to it into a shared journal.
class JournalStep : public TutorialStep {
public:
    std::string Name;
    // Borrowed from the fixture and dereferenced without a check, so it must be set before the
    // step is performed or ended.
    std::vector<std::string>* Journal = nullptr;

    void PerformStep() override { Journal->push_back("perform " + Name); }
    void DestroyStep() override { Journal->push_back("end " + Name); }

    DESCRIBE(JournalStep, TutorialStep, Name);
};

// Gives each test a manager and builds tutorials whose steps report to one journal. All tutorials
// made here share the id "first", so completing one completes them all in the manager's eyes.
class TutorialTest : public ScriptedBackendTest {
protected:
    TutorialTest() {
        RegisterTypes<JournalStep>();
        manager = Spawn("TutorialManager: {}").GetComponent<TutorialManager>();
        // With SkipAll on, IsComplete answers true for every id, which would hide what the set
        // really holds.
        manager->SkipAll = false;
    }
    // Tutorials end their steps as the scene goes, which must happen while the journal is still there.
    ~TutorialTest() override { Scenes::UnloadEverything(); }

    /// A tutorial of the given stages, one journal step each.
    Tutorial& MakeTutorial(std::initializer_list<std::string_view> stages, std::string_view extra = "") {
        // The doubled braces are fmt escapes and come out single. The extra text adds more
        // components to the same object, so a trigger or condition given there sits beside the
        // tutorial. They are spawned before the loop below adds any stage.
        GameObject& object = Spawn(fmt::format("Tutorial: {{Id: first, AnalyticId: a}}\n{}", extra));
        Tutorial& tutorial = *object.GetComponent<Tutorial>();
        for (std::string_view name : stages) {
            auto step = std::make_unique<JournalStep>();
            step->Name = name;
            step->Journal = &journal;
            TutorialStage stage;
            stage.Name = std::string(name);
            stage.Steps.push_back(std::move(step));
            // The tutorial owns its steps from here on; the tests see them only through the
            // journal.
            tutorial.Stages.push_back(std::move(stage));
        }
        return tutorial;
    }

    // Counts the requests still held in sent whose body mentions the id anywhere, so unrelated
    // requests don't disturb the number.
    size_t CompletionsSent() const {
        return std::ranges::count_if(
            sent, [](const Sent& s) { return s.request.Body().dump().find("first") != std::string::npos; });
    }

    TutorialManager* manager = nullptr;
    // One list for every tutorial in a test, so entries add up across tutorials and their relative
    // order can be compared.
    std::vector<std::string> journal;
};

TEST_F(TutorialTest, ACompletionIsSentAndLoggedOnceAndAnUnreadableRecordKeepsTheOldSet) {
    manager->SetComplete("first", true);
    // Setting an id that is already complete sends nothing, so the count below stays at one.
    manager->SetComplete("first", true);
    EXPECT_TRUE(manager->IsComplete("first"));
    EXPECT_EQ(CompletionsSent(), 1u);
    manager->SetComplete("never", false);

    // Loading replaces the set and doesn't merge into it: "first" was complete a moment ago and is
    // gone afterwards. The keys alone decide completion, so an empty object counts and an extra
    // field does no harm.
    EXPECT_TRUE(manager->LoadFromJson(R"({"second": {"v": "1.0.0", "other": 1}, "third": {}})"));
    EXPECT_FALSE(manager->IsComplete("first"));
    EXPECT_TRUE(manager->IsComplete("second"));
    EXPECT_TRUE(manager->IsComplete("third"));

    // Three ways to be unreadable: text that breaks off, a list where an object is expected, and
    // an entry that is a number. Each must log one error and leave the earlier set whole, which is
    // why "second" is checked again after every attempt.
    for (std::string_view damaged : {R"({"second": )", R"([1, 2])", R"({"second": 5})"}) {
        EXPECT_FALSE(manager->LoadFromJson(damaged)) << damaged;
        EXPECT_EQ(TakeErrors().size(), 1u) << damaged;
        EXPECT_TRUE(manager->IsComplete("second")) << damaged;
    }

    manager->ResetAll();
    EXPECT_FALSE(manager->IsComplete("second"));
    // The set has just been emptied, so a true answer for an unknown id can come only from
    // SkipAll.
    manager->SkipAll = true;
    EXPECT_TRUE(manager->IsComplete("anything"));
}

TEST_F(TutorialTest, AFetchedRecordReplacesTheSetAndAFailedFetchNeverCallsBack) {
    struct Case {
        const char* reply;
        // Empty means that the callback never ran, which is different from a callback that was
        // given false.
        std::optional<bool> calledBackWith;
        bool secondComplete;
    };
    // The replies are a good record, a record that arrives but can't be read, a reply without a
    // record, and a backend error. The second calls back with false, because the fetch itself
    // worked; the last two never call back.
    const Case cases[] = {
        {R"({"scriptData": {"tutorialState": {"second": {"v": "1.0.0"}}}})", true, true},
        {R"({"scriptData": {"tutorialState": {"second": 5}}})", false, false},
        {R"({"scriptData": {}})", std::nullopt, false},
        {R"({"error": {"code": 1, "message": "down"}})", std::nullopt, false},
    };
    std::vector<std::string> errors;
    for (const Case& test : cases) {
        // Without this the "second" completed by the first reply would still be there for the
        // later cases.
        manager->ResetAll();
        std::optional<bool> result;
        // The callback writes to a local of this pass through the loop, so the answer has to
        // arrive before the pass ends.
        manager->FetchState({this, [&](bool loaded) { result = loaded; }});
        // Answering takes the request out of sent, so each pass finds exactly its own. The
        // assertion stops the test before sent[0] is read from an empty list.
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_NE(sent[0].request.Body().dump().find("GetTutorialState"), std::string::npos);
        Answer(test.reply);
        EXPECT_EQ(result, test.calledBackWith) << test.reply;
        EXPECT_EQ(manager->IsComplete("second"), test.secondComplete) << test.reply;
        std::ranges::move(TakeErrors(), std::back_inserter(errors));
    }
    // The popup shows once, whichever failure comes first.
    EXPECT_THAT(errors, testing::ElementsAre(testing::StartsWith("Failed to load tutorial state"),
                                             testing::StartsWith("Connection lost")));
}

TEST_F(TutorialTest, TrackTextsAreNamesInAnyCaseNumbersOrListsOfNames) {
    // The numbers show that tracks are bits: Default is 1 and ExperimentA is 2, so naming both
    // gives 1 | 2 = 3, and "all" sets every bit, which reads as -1. A trailing comma leaves an
    // empty name behind it and spoils the whole text.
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
        // Has to be an assertion: if parsing failed where a number was expected, the dereference
        // below would read an empty optional.
        ASSERT_EQ(track.has_value(), bits.has_value()) << text;
        if (bits) {
            EXPECT_EQ(static_cast<int>(*track), *bits) << text;
        }
    }
}

TEST_F(TutorialTest, StagesRunInTurnAndTheLastCompletesTheTutorial) {
    Tutorial& tutorial = MakeTutorial({"a", "b"});
    // Next(false) only leaves a request that the tutorial picks up in its next frame, so the
    // journal is still empty until Step. DoNext acts within the call.
    tutorial.Next(false);
    EXPECT_TRUE(journal.empty());
    Step();
    tutorial.DoNext();
    // There is no stage after "b", so this call ends "b" and completes the tutorial.
    tutorial.DoNext();
    EXPECT_THAT(journal, testing::ElementsAre("perform a", "end a", "perform b", "end b"));
    EXPECT_TRUE(manager->IsComplete("first"));
    EXPECT_EQ(CompletionsSent(), 1u);
    // A finished tutorial ignores further calls: the journal keeps its four entries.
    tutorial.DoNext();
    EXPECT_EQ(journal.size(), 4u);
    EXPECT_TRUE(std::ranges::any_of(events, [](const std::string& e) { return e.starts_with("tutorial_complete"); }));
}

TEST_F(TutorialTest, OneCompletedElsewhereRunsThroughItsRestWithoutAnnouncingIt) {
    Tutorial& tutorial = MakeTutorial({"a", "b", "c"});
    tutorial.DoNext();
    // Marks the tutorial complete while stage "a" is still running, as a record from another
    // device would.
    manager->LoadFromJson(R"({"first": {"v": "1.0.0"}})");
    events.clear();
    // A single call now runs everything that is left. Each remaining stage is still performed and
    // ended in turn, so whatever its steps set up is also taken down.
    tutorial.DoNext();
    EXPECT_THAT(journal, testing::ElementsAre("perform a", "end a", "perform b", "end b", "perform c", "end c"));
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(sent.empty() || CompletionsSent() == 0);
}

TEST_F(TutorialTest, LeavingTheSceneMidStageEndsTheStageWithoutAdvancing) {
    Tutorial& tutorial = MakeTutorial({"a", "b"});
    tutorial.DoNext();
    // The reference to the tutorial must not be used after the Step below; from there on only the
    // journal and the manager are read.
    Destroy(&tutorial.Owner());
    Step();
    EXPECT_THAT(journal, testing::ElementsAre("perform a", "end a"));
    EXPECT_FALSE(manager->IsComplete("first"));
}

TEST_F(TutorialTest, TriggersWaitForEveryEnabledConditionAndTheTrack) {
    // Outside a match the game-mode test fails whichever way it is negated; a disabled one never blocks.
    Tutorial& blocked = MakeTutorial({"a"}, "GameModeCondition: {GameMode: tutorial, Negate: true}\n"
                                            "TutorialUpdateTrigger: {forceImmediate: true}");
    // The trigger is set to act immediately, so three quiet frames show that the condition holds
    // it back and not a pending request.
    Step(3);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(blocked.Owner().GetComponent<GameModeCondition>()->Satisfied());

    // An empty list of prior tutorials is satisfied, and the disabled game-mode condition drops
    // out, so nothing stands in the way. The trigger leaves a request for the next frame, by which
    // time MakeTutorial has added the stage.
    MakeTutorial({"b"}, "GameModeCondition: {GameMode: tutorial, DisableThisCondition: true}\n"
                        "TutorialCompleteCondition: {PriorTutorials: []}\nTutorialAwakeTrigger: {}");
    EXPECT_TRUE(journal.empty());
    Step();
    EXPECT_THAT(journal, testing::ElementsAre("perform b"));

    // A delayed trigger waits out its delay in game time; the debug one forgets the record and ignores the conditions.
    MakeTutorial({"d"}, "TutorialDelayedUpdateTrigger: {m_delaySeconds: 0.5}");
    // 0.4 seconds fall short of the delay of 0.5, and the 0.2 that follow bring the total to 0.6.
    // The journal still holds just "perform b" in between.
    Advance(0.4f);
    EXPECT_EQ(journal.size(), 1u);
    Advance(0.2f);
    EXPECT_EQ(journal.back(), "perform d");
    // Puts three obstacles before the debug trigger: a completed record, SkipAll, and a condition
    // that fails outside a match. It gets past all of them and leaves SkipAll switched off.
    manager->SetComplete("first", true);
    manager->SkipAll = true;
    MakeTutorial({"e"}, "GameModeCondition: {GameMode: arena}\nTutorialDebugTrigger: {forceImmediate: true}");
    Step();
    EXPECT_EQ(journal.back(), "perform e");
    EXPECT_FALSE(manager->SkipAll);
    // Keeps only "perform b", so the size checks below count from one again.
    journal.resize(1);

    // A tutorial off this installation's track keeps its request, but an immediate one still advances it.
    Tutorial& off = MakeTutorial({"c"});
    // None has no bits, so it can't overlap with any track the installation may be on.
    off.Tracks = Tutorial::Track::None;
    off.Next(false);
    Step(2);
    EXPECT_EQ(journal.size(), 1u);
    off.Next(true);
    EXPECT_EQ(journal.back(), "perform c");
}

TEST_F(TutorialTest, AGenericTriggerReportsItsFirstResultAndThenOnlyChanges) {
    struct Case {
        std::string_view type;
        // One entry for each condition to create. The conditions answer false by themselves, so
        // the value is passed on as Negate and becomes the result.
        std::vector<bool> satisfied;
        bool expected;
    };
    // A disabled condition counts as holding either way.
    for (const Case& c : {Case{"AND", {}, true}, Case{"OR", {}, false}, Case{"AND", {true, false}, false},
                          Case{"OR", {false, true}, true}}) {
        // Two conditions that never hold by themselves, negated where they should.
        std::string yaml = fmt::format("GenericTrigger: {{Type: {}}}\n", c.type);
        // Component names are the keys of the YAML mapping, so the two conditions are of different
        // types to keep the keys apart. This serves at most two entries.
        for (size_t i = 0; i < c.satisfied.size(); ++i)
            yaml += fmt::format("{}: {{Negate: {}}}\n",
                                i == 0 ? "LevelUpCardActiveCondition" : "NoPopupsActiveCondition", c.satisfied[i]);
        GameObject& object = Spawn(yaml);
        GenericTrigger& trigger = *object.GetComponent<GenericTrigger>();
        std::vector<bool> reports;
        trigger.OnTrigger.Listeners.Add(this, [&](const Variant& value) { reports.push_back(*value.As<bool>()); });
        EXPECT_EQ(trigger.Trigger(), c.expected) << c.type;
        // The same result a second time must not be reported, so the list below has one element
        // after two calls.
        EXPECT_EQ(trigger.Trigger(), c.expected) << c.type;
        EXPECT_THAT(reports, testing::ElementsAre(c.expected)) << c.type;
        // Disabling conditions can't change the result if there are none, or if it is already
        // true. Only AND with {true, false} goes on: it reported false, and once both conditions
        // are disabled it reports true.
        if (c.satisfied.empty() || c.expected)
            continue;
        for (TutorialCondition* condition : object.GetComponents<TutorialCondition>())
            condition->DisableThisCondition = true;
        trigger.Trigger();
        EXPECT_THAT(reports, testing::ElementsAre(c.expected, true)) << c.type;
    }

    // With a delay of 2, two frames pass without a report and the third brings the first result,
    // which is false and is reported all the same.
    GameObject& later = Spawn("GenericUpdateTrigger: {WithFrameDelay: 2}\nTutorialCondition: {}");
    int reports = 0;
    later.GetComponent<GenericUpdateTrigger>()->OnTrigger.Listeners.Add(this, [&](const Variant&) { ++reports; });
    Step(2);
    EXPECT_EQ(reports, 0);
    Step();
    EXPECT_EQ(reports, 1);
    // The result turns from false to true, so a second report follows. The trigger then removes
    // itself from the object, while a false result had left it in place.
    later.GetComponent<TutorialCondition>()->SetSatisfiedRaw(true);
    Step(2);
    EXPECT_EQ(reports, 2);
    EXPECT_EQ(later.GetComponent<GenericUpdateTrigger>(), nullptr);
}

TEST_F(TutorialTest, ConditionsOnTheProfileAndTheScreenHoldAsTheirRulesSay) {
    // A new player: four empty chest slots, no quest points, nothing to upgrade.
    struct Case {
        std::string_view yaml;
        bool holds;
    };
    // Each row is a fresh object asked once. In the UIActiveCondition rows ~ is a YAML null:
    // missing objects don't spoil a check that needs all of them, but they can't satisfy OR. An
    // OrCondition whose only branch is empty doesn't hold.
    for (const Case& c : {
             Case{"ChestStateCountCondition: {State: Empty, ChestsInStateCount: 4}", true},
             Case{"ChestStateCountCondition: {State: Unlocking, CheckType: LessEqual}", true},
             Case{"ChestStateCountCondition: {State: Empty, CheckType: GreaterEqual, ChestsInStateCount: 5}", false},
             Case{"ChestStateCondition: {ChestSlot: -1, State: Empty}", true},
             Case{"ChestStateCondition: {ChestSlot: -1, State: ReadyToOpen}", false},
             Case{"ChestInSlotcondition: {ChestSlot: 0, ChestId: -1}", false},
             Case{"QuestChestCondition: {}", false},
             Case{"FreeChestAvailableCondition: {}", false},
             Case{"CanLevelUpDeckCardCondition: {NumUpgradesAvailable: 0}", true},
             Case{"PlayerLevelCondition: {PlayerLevel: 0}", true},
             Case{"PlayerLevelCondition: {PlayerLevel: 50}", false},
             Case{"ArenaXPCondition: {RequiredXP: 0}", true},
             Case{"UIActiveCondition: {ActiveObjects: [~, ~]}", true},
             Case{"UIActiveCondition: {ActiveObjects: [~], Check: OR}", false},
             Case{"OrCondition: {Conditions: [{}]}", false},
             Case{"TemplateedCondition: {}", true},
             Case{"NoPopupsActiveCondition: {}", false},
         }) {
        const TutorialCondition& condition = *Spawn(c.yaml).GetComponent<TutorialCondition>();
        EXPECT_EQ(condition.IsSatisfiedRaw(), c.holds) << c.yaml;
    }

    GameObject& shown = Spawn("/Shown: {}\n/Hidden: {}");
    // With one object shown and one hidden, the default check, which needs all of them, fails,
    // while OR is content with the one.
    shown.Find("Hidden")->SetActive(false);
    UIActiveCondition& active = *Spawn("UIActiveCondition: {}").GetComponent<UIActiveCondition>();
    active.ActiveObjects = {shown.Find("Shown"), shown.Find("Hidden")};
    EXPECT_FALSE(active.IsSatisfiedRaw());
    active.m_Check = UIActiveCondition::Check::OR;
    EXPECT_TRUE(active.IsSatisfiedRaw());

    // Either branch may hold; a branch takes every condition on its object and below.
    GameObject& branches = Spawn("/No: {TutorialCondition: {}}\n/Yes: {TutorialCondition: {Negate: true}, /Deep: "
                                 "{TutorialCondition: {Negate: true}}}");
    OrCondition& either = *Spawn("OrCondition: {}").GetComponent<OrCondition>();
    either.m_Conditions.resize(2);
    either.m_Conditions[0].m_SceneObject = branches.Find("No");
    either.m_Conditions[1].m_SceneObject = branches.Find("Yes");
    // Awake collects the conditions of each branch, so the scene objects must be assigned first.
    // The second branch ends up with two: the one on Yes and the one on Deep.
    either.Awake();
    EXPECT_EQ(either.m_Conditions[1].m_Conditions.size(), 2u);
    // The condition under No is false and not negated, so that branch fails. Both under Yes are
    // false and negated, so that branch holds and carries the whole.
    EXPECT_TRUE(either.IsSatisfiedRaw());
    // Deep now answers true and its negation makes it false. A branch needs all its conditions, so
    // Yes fails too and nothing is left to hold.
    branches.Find("Yes/Deep")->GetComponent<TutorialCondition>()->SetSatisfiedRaw(true);
    EXPECT_FALSE(either.IsSatisfiedRaw());

    const TutorialCondition& old = *Spawn("UnlockedArenaCondition: {}").GetComponent<TutorialCondition>();
    EXPECT_TRUE(old.IsSatisfiedRaw());
    // Asked twice on purpose: the error is logged on every question, not just the first.
    EXPECT_TRUE(old.IsSatisfiedRaw());
    EXPECT_EQ(TakeErrors().size(), 2u);
}

TEST_F(TutorialTest, TheInstalledVersionComparesPartByPartAndAShorterOneIsLower) {
    Backend::Instance().InstallVersion = {1, 2, 0};
    struct Case {
        std::string_view version, comparison;
        bool holds;
    };
    // The installed version stands on the left of the comparison. Parts compare as numbers, so
    // against 1.10 the second part decides, 2 < 10. Where all shared parts are equal the longer
    // version is higher: 1.2.0 is above 1.2 but below 1.2.0.0.
    for (const Case& c :
         {Case{"1.10", "LessThan", true}, Case{"1.2", "GreaterThan", true}, Case{"1.2.0", "GreaterThan", false},
          Case{"1.2.0", "Equal", true}, Case{"1.2.0.0", "LessThan", true}, Case{"0.9.9", "LessThan", false}}) {
        // The quotes in the YAML keep a version such as 1.10 as text; unquoted it could be read as
        // the number 1.1.
        const std::string yaml =
            fmt::format("InstallVersionCondition: {{Version: '{}', Comparison: {}}}", c.version, c.comparison);
        EXPECT_EQ(Spawn(yaml).GetComponent<TutorialCondition>()->IsSatisfiedRaw(), c.holds) << yaml;
    }
    const auto& broken =
        *Spawn("InstallVersionCondition: {Version: 'one.two'}").GetComponent<InstallVersionCondition>();
    EXPECT_TRUE(broken.ReferenceVersion().empty());
    // An unreadable version leaves the reference empty, and the two calls together log only one
    // error.
    broken.IsSatisfiedRaw();
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(TutorialTest, ASpareCardIsLookedForAgainOnlyAfterTheInventoryChanges) {
    StonefrayUser& user = StonefrayUser::GetLocalUser();
    const Deck deck = user.CreateCurrentDeck();
    int spare = 0;
    // Takes the first unit card that the current deck doesn't use. Zero stands for none found, and
    // the assertion after the loop stops the test in that case.
    for (const auto& [id, details] : GlobalConfig::Instance()->GetCardDetails())
        if (details->CardType() == Constants::CardTypes::Unit && !deck.IsInDeck(id)) {
            spare = id;
            break;
        }
    ASSERT_NE(spare, 0);
    // Owning exactly the cards of the deck leaves none to swap in.
    OrderedMap<int, int> owned;
    for (const Deck::Card& card : deck.m_Cards)
        owned[card.CardId()] = 1;
    user.OnUserInventoryUpdated(owned);
    user.OnInventoryChanged(user);
    const TutorialCondition& condition = *Spawn("SwapCardAvailable: {}").GetComponent<TutorialCondition>();
    EXPECT_FALSE(condition.IsSatisfiedRaw());

    owned[spare] = 1;
    user.OnUserInventoryUpdated(owned);
    // The spare card is already owned here, but the condition keeps its earlier answer until the
    // change is announced. Updating the inventory and announcing it are two separate calls, and
    // only the second makes it look again.
    EXPECT_FALSE(condition.IsSatisfiedRaw());
    user.OnInventoryChanged(user);
    EXPECT_TRUE(condition.IsSatisfiedRaw());
}

} // namespace
} // namespace Stonefray

namespace Stonefray {
namespace {

TEST(ForceBlockFormationTest, TheTopLineIsFarthestAndAnythingButFiveByFiveIsRefused) {
    const std::string empty = "-1,-1,-1,-1,-1";
    // Also covers a space before a number, Windows line ends and a final line break, all of which
    // are accepted.
    const std::string oneAtTop = "-1,-1, 0,-1,-1\r\n" + empty + "\r\n" + empty + "\r\n" + empty + "\r\n" + empty + "\n";
    const std::optional<BlockLayout::Cells> cells = ForceBlockFormation::ParseFormation(oneAtTop);
    ASSERT_TRUE(cells);
    // The first line of the text lands in the last row of cells, so its middle entry is found at 4
    // * Size + Pivot. Every other cell must be Empty.
    for (int i = 0; i < BlockLayout::Size * BlockLayout::Size; ++i)
        EXPECT_EQ((*cells)[i], i == 4 * BlockLayout::Size + BlockLayout::Pivot ? 0 : BlockLayout::Empty) << i;

    // A word in place of a number makes that one cell Empty and doesn't refuse the formation. The
    // top line starts at index 4 * 5 = 20, so "x" is cell 20 and the 1 after it cell 21.
    const std::optional<BlockLayout::Cells> words =
        ForceBlockFormation::ParseFormation("x,1,2,3,4\n" + empty + "\n" + empty + "\n" + empty + "\n" + empty);
    ASSERT_TRUE(words);
    EXPECT_EQ((*words)[20], BlockLayout::Empty);
    EXPECT_EQ((*words)[21], 1);

    // Too few lines, a sixth line after five good ones, a first line with two entries, and no text
    // at all.
    for (const std::string& wrong : {empty + "\n" + empty, oneAtTop + empty,
                                     "-1,-1\n" + empty + "\n" + empty + "\n" + empty + "\n" + empty, std::string()})
        EXPECT_FALSE(ForceBlockFormation::ParseFormation(wrong)) << wrong;
}

} // namespace
} // namespace Stonefray
