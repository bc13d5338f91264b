/*
 * Exercises the engine-facing helpers: the log file, release assertions, saved preferences, object
 * pools, scene searches, delayed calls and translations. The tests spawn objects from short YAML
 * texts or plant files on disk, then move the engine on with Step, Advance or RestartEngine, and
 * collect the expected errors with TakeErrors. Deferred work, such as destruction, shows its
 * effect after a Step, so the order of calls and steps within a test matters.
 */
#include "engine/core/Preferences.h"
#include "engine/core/Scenes.h"
#include "engine/core/Text.h"
#include "foundation/BehaviourSingleton.h"
#include "foundation/LogFile.h"
#include "foundation/ObjectPooler.h"
#include "foundation/ReleaseAssert.h"
#include "foundation/SceneObjects.h"
#include "foundation/Translation.h"
#include "platform/NativePopup.h"
#include "platform/services/OutsideService.h"
#include "support/EngineTest.h"

#include <sys/stat.h>

namespace Stonefray {
namespace {

using namespace testing;
using Foundation = EngineTest;

TEST_F(Foundation, TheLogIsTrimmedAtStartAndTakesAnyText) {
    std::string old;
    for (int line = 0; line < 3000; ++line)
        old += std::to_string(line) + "\n";
    // Has to exist before the first message, which starts the log and trims it. The 3000 old lines
    // run from 0 to 2999; the last 2500 stay, so the first is "500", and three messages make 2503.
    Files::Write(LogFile::FileName(), old);

    LogFile::MsgFormat("{0} coins", 5);
    // With no arguments the text is taken as it stands, stray braces included. The next call names
    // an index beyond its arguments and must still yield a line.
    LogFile::MsgFormat("a {name} with {{braces");
    LogFile::MsgFormat("{1}", "too few");

    const std::vector<std::string> lines = Text::SplitLines(LogFile::GetLogContent());
    ASSERT_EQ(lines.size(), 2503u);
    EXPECT_EQ(lines[0], "500");
    EXPECT_THAT(lines[2500], MatchesRegex(R"(0[78]/01 [0-9]+:[0-9]{2}:00\.000\) 5 coins)"));
    EXPECT_THAT(lines[2501], EndsWith(") a {name} with {{braces"));
    EXPECT_EQ(Scenes::FindAll<LogFile>().size(), 1u);
}

TEST_F(Foundation, OnlyTheFirstFailedAssertionReachesThePlayer) {
    std::vector<NativePopup> shown;
    NativePopup::OnShow.Add(this, [&](const NativePopup& popup) { shown.push_back(popup); });
    std::vector<std::string> calls;
    CallLog::OnRecorded().Add(this, [&](const std::string& call) { calls.push_back(call); });

    ReleaseAssert::Assert(true, "fine");
    ReleaseAssert::AssertFormat(false, "first {0}", 1);
    ReleaseAssert::Assert(false, "second");
    Advance(1);

    EXPECT_THAT(LogFile::GetLogContent(), AllOf(HasSubstr("first 1"), Not(HasSubstr("second"))));
    EXPECT_TRUE(Scenes::FindLoaded("scn_Error"));
    ASSERT_EQ(shown.size(), 1u);
    // Pressing the button shows the popup again, which appends to shown and may move its elements.
    // The copy keeps the running callback alive meanwhile.
    NativePopup(shown[0]).buttons[1].onPressed();
    ASSERT_EQ(shown.size(), 2u) << "the popup comes back after a report";
    EXPECT_THAT(
        calls, ElementsAre("support_desk install", StartsWith("support_desk show_conversation "
                                                              "conversationPrefillText=Hey Quillmark, I encountered")));
    shown[1].onDismissed();
    EXPECT_TRUE(Engine::WantsToQuit());
    EXPECT_THAT(TakeErrors(), Each(StartsWith("Something went wrong!")));
}

TEST_F(Foundation, PreferencesPersistAndADamagedFileIsSetAside) {
    Preferences::SetInt("launches", 3);
    RestartEngine();
    EXPECT_EQ(Preferences::GetInt("launches"), 3);
    EXPECT_EQ(Preferences::GetString("launches", "not text"), "not text");

    // The closing brace is missing, as after a write that was cut short.
    Files::Write(DataFolders::Persistent() / "preferences.json", "{\"launches\": 3");
    RestartEngine();
    Preferences::SetInt("launches", 1);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("damaged")));
    EXPECT_EQ(Files::Read(DataFolders::Persistent() / "preferences.json.damaged"), "{\"launches\": 3");
}

TEST_F(Foundation, PreferencesTooDeepOrTooWideAreSetAsideAtOnce) {
    std::string wide = "{";
    for (int key = 0; key < 400'000; ++key)
        wide += fmt::format("\"k{}\": 0, ", key);
    // The first text nests 200,000 lists where 64 levels are allowed, which could exhaust the
    // stack of a parser that recurses per level. The second has 400,001 keys where 10,000 are
    // allowed.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"launches": )" + std::string(200'000, '[') + std::string(200'000, ']') + "}", "nested more than 64 deep"},
        {wide + R"("launches": 3})", "more than 10000 keys"}};
    for (const auto& [text, reason] : cases) {
        Files::Write(DataFolders::Persistent() / "preferences.json", text);
        RestartEngine();
        EXPECT_EQ(Preferences::GetInt("launches", -1), -1);
        Preferences::SetInt("launches", 1);
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("damaged"), HasSubstr(reason))));
        EXPECT_EQ(Files::Read(DataFolders::Persistent() / "preferences.json"), "{\n \"launches\": 1\n}");
        // Clears the way for the next case's set-aside copy.
        std::filesystem::remove(DataFolders::Persistent() / "preferences.json.damaged");
    }
}

TEST_F(Foundation, ALogThatCannotBeReadToItsEndIsSetAsideAndANewOneBegun) {
    const std::filesystem::path log = LogFile::FileName();
    // /dev/zero never ends, opening a FIFO for reading normally blocks until a writer comes, and a
    // directory has no text to read. A plain read of the whole file would not finish on the first
    // two.
    const std::function<void()> damages[] = {[&] { std::filesystem::create_symlink("/dev/zero", log); },
                                             [&] { ASSERT_EQ(mkfifo(log.c_str(), 0600), 0); },
                                             [&] { std::filesystem::create_directory(log); }};
    for (const auto& damage : damages) {
        RestartEngine();
        damage();
        LogFile::Msg("after the damage");
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot be read to its end")));
        EXPECT_THAT(LogFile::GetLogContent(), EndsWith(") after the damage\n"));
        std::filesystem::remove_all(log);
        std::filesystem::remove_all(std::filesystem::path(log) += ".damaged");
    }
}

TEST_F(Foundation, AnEmptyPoolGrowsAsItIsTold) {
    AddContent("resources/Spark.yaml", "PooledObject:");
    // Two gets drain the pool of two. The third finds it empty: ReturnNull adds nothing, GrowByOne
    // makes 3 clones and DoubleSize makes 4.
    for (const auto& [behaviour, clones] : {std::pair{"ReturnNull", 2}, {"GrowByOne", 3}, {"DoubleSize", 4}}) {
        GameObject& owner =
            Spawn(Format("ObjectPooler: {{template: 'res:Spark', size: 2, emptyPoolBehaviour: {0}}}", behaviour));
        ObjectPooler& pool = *owner.GetComponent<ObjectPooler>();
        EXPECT_NE(pool.GetObject(), pool.GetObject());
        EXPECT_EQ(pool.GetObject() != nullptr, clones > 2);
        EXPECT_EQ(owner.ChildCount(), clones);
    }
    EXPECT_THAT(TakeErrors(), ElementsAre("Trying to get an object from an empty pool"));
}

TEST_F(Foundation, ARecycledCloneIsReusedUnlessItsPoolHasMovedOn) {
    ObjectPooler& pool = *Spawn("ObjectPooler: {template: Spark, size: 1, emptyPoolBehaviour: GrowByOne}\n"
                                "/Spark: {active: false, PooledObject: }")
                              .GetComponent<ObjectPooler>();
    const Ref<PooledObject> first = pool.GetObject()->GetComponent<PooledObject>();
    first->Recycle();
    // The second Recycle must not enter the clone twice, or the two gets below would both hand it
    // out.
    first->Recycle();
    EXPECT_EQ(pool.GetObject(), &first->Owner());
    EXPECT_NE(pool.GetObject(), &first->Owner());

    // With a new template the pool no longer takes the old clone back, so recycling destroys it;
    // the Ref turns empty once the Step has passed.
    pool.SetupPool(Spawn("PooledObject:").GetComponent<PooledObject>());
    first->Recycle();
    Step();
    EXPECT_FALSE(first);
}

TEST_F(Foundation, ChildrenAreFoundAndDestroyedWithoutSkippingAny) {
    GameObject& root = Spawn("{/A: , /B: {/button: {active: false}}, /C: , /D: , /E: }");
    // The search ignores case and reaches an inactive object two levels down.
    EXPECT_EQ(FullNameAndPath(*FindIncludingInactive("Button")), "root.Spawned.B.button.");

    DestroyAllChildrenExcept(root.Find("B"), root.Find("B/button"));
    Step();
    EXPECT_TRUE(root.Find("B/button"));
    DestroyAllChildrenImmediate(&root);
    EXPECT_EQ(root.ChildCount(), 0);
}

TEST_F(Foundation, ACallDelayedByEndsOfFramesWaitsForEachAndEndsWithItsComponent) {
    Component& caller = *Spawn("PooledObject:").GetComponent<PooledObject>();
    std::string calls;
    // A delay of 0 runs within the call itself; a delay of 2 lets one Step pass and runs in the
    // second.
    InvokeAtEndOfFrame(caller, 0, [&] { calls += "now "; });
    InvokeAtEndOfFrame(caller, 2, [&] { calls += "second "; });
    EXPECT_EQ(calls, "now ");
    Step();
    EXPECT_EQ(calls, "now ");
    Step();
    EXPECT_EQ(calls, "now second ");

    // The owner is destroyed before the frame ends, so the pending call is dropped with it.
    InvokeAtEndOfFrame(caller, 1, [&] { calls += "never"; });
    Destroy(&caller.Owner());
    Step();
    Step();
    EXPECT_EQ(calls, "now second ");
}

TEST_F(Foundation, TranslationsFallBackAndTranslateTheirParameters) {
    AddContent("texts/en/test.yaml", "TEST_WINS: '{0} wins'\nTEST_RED: Red\nTEST_BAD: '{1}'");
    EXPECT_EQ(GetTranslation("TEST_MISSING"), "STRING_NOT_FOUND");
    // A parameter that is itself a key is translated first, so TEST_RED becomes Red.
    EXPECT_EQ(GetFormattedTranslation("TEST_WINS", "TEST_RED"), "Red wins");
    EXPECT_EQ(GetFormattedTranslation("{0}!", 3), "3!");
    // Index 1 has no parameter, so the text comes back unformatted.
    EXPECT_EQ(GetFormattedTranslation("TEST_BAD", 3), "{1}");
    EXPECT_THAT(TakeErrors(), SizeIs(2));
}

} // namespace
} // namespace Stonefray
