/*
 * Drives the developer console through command lines, key presses and log messages, and checks the
 * text it writes back. The fixture signs the local user in as a developer and spawns a console
 * whose view is made of plain labels. The console's state is reached through static calls, so
 * tests compare the output history before and after a step and switch off the log mirror where log
 * lines would mix with the answers. A separate test covers objects that are active only for
 * developers.
 */
#include "data/GlobalConfig.h"
#include "data/profile/StonefrayUser.h"
#include "devtools/console/MatchCommands.h"
#include "devtools/console/SmartConsole.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "support/EngineTest.h"

namespace Stonefray {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;

/// A developer's console with a view of plain labels.
class ConsoleTest : public EngineTest {
protected:
    // The developer flag is set before the console is spawned, and the closing step lets the new
    // objects run a frame before a test uses them.
    ConsoleTest() {
        StonefrayUser::GetLocalUser().IsDeveloper = true;
        AddContent("resources/Test/ConsoleLine.yaml", "RectTransform: {}\nLabel: {}\n");
        Spawn(R"(
SmartConsole: {TextTemplate: res:Test/ConsoleLine, TextRoot: Lines, ConsoleRootObj: Lines}
/Lines: {RectTransform: {}}
)");
        Step();
    }

    static void Mirror(bool on) { SmartConsole::CreateVariable<bool>("console.log").Set(on); }
    /// What one line writes, the mirror off.
    static std::vector<std::string> Run(std::string_view line) {
        // Remembers the length of the history and returns what was appended after it, so the
        // echoed line starting with ">" comes first.
        const size_t before = SmartConsole::OutputHistory().size();
        SmartConsole::ExecuteLine(line, true);
        const auto& all = SmartConsole::OutputHistory();
        return {all.begin() + static_cast<std::ptrdiff_t>(before), all.end()};
    }
    void Type(std::string text) {
        Input::Feed::Type(std::move(text));
        Step();
    }
    // Down and up fall in separate frames, so each call counts as one fresh press.
    void Press(Key key) {
        Input::Feed::KeyDown(key);
        Step();
        Input::Feed::KeyUp(key);
        Step();
    }
    /// Past the toggle's cool-down.
    void Settle() { Advance(0.5f); }
};

TEST_F(ConsoleTest, LinesAreSplitAndAnsweredAsWritten) {
    struct Case {
        std::string_view line;
        std::vector<std::string> output;
    };
    // Runs of spaces between arguments shrink to one, braces are not taken as format fields, and a
    // line break is shown as " | " so that each entry stays on one row. A blank line is echoed
    // without an answer.
    const Case cases[] = {
        {"echo a   b", {">echo a   b", "a b"}},
        {"echo", {">echo", ""}},
        {"print {0} braces", {">print {0} braces", "{0} braces"}},
        {"nothing here", {">nothing here", "Unrecognised command or variable name: nothing"}},
        {"   ", {">   "}},
        {"console.log", {">console.log", "console.log is set to False"}},
        {"console.lock true", {">console.lock true", "console.lock has been set to True"}},
        {"console.lock false", {">console.lock false", "console.lock has been set to False"}},
        {"callstack.exception", {">callstack.exception", "1  (none yet)"}},
        {"echo x\ny", {">echo x | y", "x | y"}},
    };
    Mirror(false);
    for (const Case& each : cases)
        EXPECT_THAT(Run(each.line), ElementsAreArray(each.output)) << each.line;
    // An unrecognised line is answered but not kept for recall.
    EXPECT_THAT(SmartConsole::CommandHistory(), testing::Not(testing::Contains("nothing here")));
}

TEST_F(ConsoleTest, HelpListsCommandsAndListListsVariables) {
    Mirror(false);
    const std::vector<std::string> help = Run("help");
    // The echoed line plus ten commands.
    ASSERT_EQ(help.size(), 11u);
    EXPECT_EQ(help[1], "callstack.error                    " + std::string(35, ' ') +
                           "display the call stack for the last error message");
    // Descriptions line up at column 70. Here the name fills 25 columns, " example: " takes 10,
    // and the 13 characters of "echo <string>" are padded to 35.
    EXPECT_EQ(help[6], "echo" + std::string(21, ' ') + " example: echo <string>" + std::string(35 - 13, ' ') +
                           "writes <string> to the console log (alias for echo)");
    const std::vector<std::string> list = Run("list");
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[1].substr(0, 12), "console.lock");
    // Variables have no example, so their descriptions start at column 50: 11 characters of name
    // and 39 spaces.
    EXPECT_EQ(list[2], "console.log" + std::string(39, ' ') + "whether to redirect log to the console");
}

TEST_F(ConsoleTest, AVariableNameKeepsItsTypeAndItsValue) {
    Mirror(false);
    SmartConsole::Variable<int>& speed = SmartConsole::CreateVariable<int>("test.speed", "how fast", 3);
    // Asking again for a known name returns the same object and keeps its value 3, though no
    // default is passed. Another type, or the name of a command, is refused.
    EXPECT_EQ(&SmartConsole::CreateVariable<int>("test.speed"), &speed);
    EXPECT_THROW(SmartConsole::CreateVariable<bool>("test.speed"), std::logic_error);
    EXPECT_THROW(SmartConsole::CreateVariable<int>("echo"), std::logic_error);
    EXPECT_THAT(Run("test.speed"), ElementsAre(">test.speed", "test.speed is set to 3"));
    // Variables are registered by name in the console's shared state, so this one is removed; the
    // reference must not be used afterwards.
    SmartConsole::DestroyVariable(speed);
}

TEST_F(ConsoleTest, TabCompletesOneSegmentAtATimeAndTrailingValues) {
    struct Case {
        std::string_view typed, completed;
    };
    // Completion stops at the next dot, so "call" becomes "callstack." and not a full name. Text
    // that fits no name still turns into "quit". For values the typed case decides between "false"
    // and "False", and a complete value stays as it is.
    const Case cases[] = {
        {"call", "callstack."},
        {"callstack.w", "callstack.warning"},
        {"zzz", "quit"},
        {"console.log f", "console.log false"},
        {"console.log T", "console.log True"},
        {"console.log false", "console.log false"},
    };
    for (const Case& each : cases) {
        SmartConsole::InputLine() = each.typed;
        SmartConsole::AutoComplete();
        EXPECT_EQ(SmartConsole::InputLine(), each.completed) << each.typed;
    }
}

TEST_F(ConsoleTest, TheMirrorCutsLongMessagesIntoLinesOfSixty) {
    const size_t before = SmartConsole::OutputHistory().size();
    // Relies on the mirror being on when the test starts. The 130 characters are cut into 60, 60
    // and 10.
    Log::Write(LogType::Info, std::string(130, 'x'));
    const auto& all = SmartConsole::OutputHistory();
    ASSERT_EQ(all.size(), before + 3);
    EXPECT_EQ(all[before].size(), 60u);
    EXPECT_EQ(all[before + 2].size(), 10u);
    Mirror(false);
    Log::Write(LogType::Info, "quiet");
    EXPECT_EQ(SmartConsole::OutputHistory().size(), before + 3);
}

TEST_F(ConsoleTest, WhileClosedOnlyTheToggleKeyIsRead) {
    // Waits first, because a toggle that comes too soon after the last one is ignored.
    Settle();
    Type("quit\n");
    EXPECT_FALSE(Engine::WantsToQuit());
    EXPECT_THAT(SmartConsole::InputLine(), IsEmpty());

    Press(Key::Backquote);
    EXPECT_TRUE(SmartConsole::IsOpen());
    Settle();
    // The toggle key's own character is filtered out of the typed text.
    Type("echo hi`");
    EXPECT_EQ(SmartConsole::InputLine(), "echo hi");
    Press(Key::Enter);
    EXPECT_THAT(SmartConsole::CommandHistory(), ElementsAre("echo hi"));
    EXPECT_THAT(SmartConsole::InputLine(), IsEmpty());

    Settle();
    // The lock stops the key from closing the console, but the setting can still close it from
    // code.
    SmartConsole::CreateVariable<bool>("console.lock").Set(true);
    Press(Key::Backquote);
    EXPECT_TRUE(SmartConsole::IsOpen());
    GlobalConfig::Debug::SetShowConsole(false);
    EXPECT_FALSE(SmartConsole::IsOpen());
}

// Screen positions count y upwards, so the top left corner is where y is largest.
TEST_F(ConsoleTest, OnlyTheTopLeftTwentiethOfTheScreenIsTheCorner) {
    Screen::SetSize({1000, 2000});
    // On this screen the corner is 50 wide and 100 high, so x must be below 50 and y above 1900.
    // Points exactly on either limit are outside.
    const std::pair<Vector2, bool> cases[] = {
        {{0, 2000}, true},   {{49.9f, 1900.1f}, true}, {{50, 1950}, false},
        {{10, 1900}, false}, {{10, 10}, false},        {{990, 1990}, false},
    };
    for (const auto& [position, inCorner] : cases)
        EXPECT_EQ(SmartConsole::IsInputCoordInBounds(position), inCorner) << position.x << "," << position.y;
}

using DebugEnablerTest = EngineTest;

TEST_F(DebugEnablerTest, AnObjectExistsOnlyWhileTheDetailsSayDeveloper) {
    StonefrayUser& user = StonefrayUser::GetLocalUser();
    GameObject& tool = Spawn("DebugEnabler: {}");
    EXPECT_FALSE(tool.ActiveSelf());
    // The object has to react while it is inactive, otherwise it could not be switched on by the
    // first change or come back with the third.
    for (const bool developer : {true, false, true}) {
        user.IsDeveloper = developer;
        user.InvokeDetailsChanged();
        EXPECT_EQ(tool.ActiveSelf(), developer);
    }
}

} // namespace
} // namespace Stonefray
