/*
 * Runs the developer console: a registry of named commands and variables, the text typed and
 * printed, and the view that shows them. A line from the keyboard, a script or the backend goes
 * through ExecuteLine, which looks up its first word and gives the whole line to that entry's
 * callback. Output and mirrored log messages meet in WriteLine, which stores them and refreshes
 * the display. Registry and histories live in a shared State and not in the component, so they
 * outlast any one console object; OnEnable builds the view for developers, and Update then reads
 * the keys and redraws.
 */
#include "devtools/console/SmartConsole.h"

#include "backend/core/GameSparksManager.h"
#include "battle/sim/Player.h"
#include "battle/view/input/BlockCardScene.h"
#include "data/GlobalConfig.h"
#include "data/profile/StonefrayUser.h"
#include "devtools/console/MatchCommands.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineLocal.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "foundation/LogFile.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace Stonefray {

// What the static methods and the current console object share. master holds commands and
// variables together and is the one that lookups use; the other two dictionaries keep them apart
// for listing. consoleLock and logging point into entries that the dictionaries own, so
// RemoveVariable has to clear them.
struct SmartConsole::State {
    AutoCompleteDictionary commands, variables, master;
    std::vector<std::string> commandHistory, outputHistory;
    int historyCursor = 0;
    std::string inputLine;
    Variable<bool>* consoleLock = nullptr;
    Variable<bool>* logging = nullptr;
    std::string lastWarning = "(none yet)", lastError = "(none yet)", lastException = "(none yet)";
    Ref<SmartConsole> instance;
    Ref<GameObject> textInput;
    std::array<Ref<GameObject>, k_historyLines> historyDisplay;
    float toggleCooldown = 0;
    int flippy = 0;
    bool blink = false;
    bool first = true;
};

// EngineLocal supplies the one State that the static methods work on, which is why they need no
// console object.
SmartConsole::State& SmartConsole::Shared() {
    return EngineLocal<State>();
}

// The pointer is borrowed from the registry and must not be kept beyond the entry's removal.
SmartConsole::Command* SmartConsole::AutoCompleteDictionary::Find(std::string_view name) const {
    const auto found = m_entries.find(name);
    return found == m_entries.end() ? nullptr : found->second.get();
}

void SmartConsole::AutoCompleteDictionary::Remove(std::string_view name) {
    if (const auto found = m_entries.find(name); found != m_entries.end())
        m_entries.erase(found);
}

// Finds the first name at or after the text, in the dictionary's order. Among "clear", "cls" and
// "draw", the text "cl" gives "clear", and "e" gives nothing.
SmartConsole::Command* SmartConsole::AutoCompleteDictionary::UpperBound(std::string_view text) const {
    const auto found = m_entries.lower_bound(text);
    return found == m_entries.end() ? nullptr : found->second.get();
}

// Finds the last name at or before the text: with the same three names, "e" gives "draw". Nothing
// is found when the text sorts before the first name, which is why begin is tested before stepping
// back.
SmartConsole::Command* SmartConsole::AutoCompleteDictionary::LowerBound(std::string_view text) const {
    auto found = m_entries.upper_bound(text);
    return found == m_entries.begin() ? nullptr : std::prev(found)->second.get();
}

// Names that begin with the text stand at or after it, so that side is tried first. The one before
// serves only when nothing follows, and the result need not begin with the text at all.
SmartConsole::Command* SmartConsole::AutoCompleteDictionary::AutoCompleteLookup(std::string_view text) const {
    Command* above = UpperBound(text);
    return above ? above : LowerBound(text);
}

void SmartConsole::ExecuteLine(std::string_view inputLine, bool addToHistory) {
    // Msg, not a format: a typed line may hold braces.
    LogFile::Msg("Console: " + std::string(inputLine));
    WriteLine(">" + std::string(inputLine));
    const std::vector<std::string> words = CComParameterSplit(inputLine);
    // A blank line is still echoed, but runs nothing. Callbacks can therefore count on at least
    // one word, the command's name.
    if (words.empty())
        return;
    Command* entry = Shared().master.Find(words[0]);
    if (!entry) {
        WriteLine("Unrecognised command or variable name: " + words[0]);
        return;
    }
    // Lines with an unknown first word do not reach this point and so are not kept for recall.
    if (addToHistory)
        Shared().commandHistory.emplace_back(inputLine);
    // Copied: a command may remove itself or its neighbours from the registry.
    const ConsoleCommandFunction callback = entry->m_callback;
    callback(std::string(inputLine));
}

// Line breaks become " | " because an entry fills one line of the display. This works without a
// view as well: the text is stored and shown once a console has been built.
void SmartConsole::WriteLine(std::string_view message) {
    State& state = Shared();
    state.outputHistory.push_back(Text::Replace(message, "\n", " | "));
    state.historyCursor = static_cast<int>(state.outputHistory.size()) - 1;
    SetStringsOnHistoryElements();
}

// Empties the output only; the commands kept for recall stay.
void SmartConsole::Clear() {
    Shared().outputHistory.clear();
    SetStringsOnHistoryElements();
}

void SmartConsole::Open() {
    GlobalConfig::Debug::SetShowConsole(true);
}

void SmartConsole::Close() {
    GlobalConfig::Debug::SetShowConsole(false);
}

bool SmartConsole::IsOpen() {
    return GlobalConfig::Debug::ShowConsole();
}

// The first registration of a name wins and a repeat is dropped silently, which lets a second
// console or a second match register the same set again. Both dictionaries share one Command
// object. A variable's name is taken too, since the test is on master.
void SmartConsole::RegisterCommand(std::string name, std::string exampleUsage, std::string helpDescription,
                                   ConsoleCommandFunction callback) {
    State& state = Shared();
    if (state.master.Contains(name))
        return;
    auto command = std::make_shared<Command>();
    command->m_name = std::move(name);
    command->m_paramsExample = std::move(exampleUsage);
    command->m_help = std::move(helpDescription);
    command->m_callback = std::move(callback);
    state.commands.Add(command);
    state.master.Add(std::move(command));
}

void SmartConsole::RemoveCommandIfExists(std::string_view name) {
    Shared().commands.Remove(name);
    Shared().master.Remove(name);
}

bool SmartConsole::IsRegistered(std::string_view name) {
    return Shared().master.Contains(name);
}

// A variable may not take a command's name: unlike a repeated command, which is ignored, this
// throws.
void SmartConsole::AddVariable(std::shared_ptr<Command> variable) {
    State& state = Shared();
    if (state.commands.Contains(variable->m_name))
        throw std::logic_error("The console has a command named " + variable->m_name);
    state.variables.Add(variable);
    state.master.Add(std::move(variable));
}

// The cached pointers are cleared before the entry goes, or HandleInput and MirrorLog would read a
// variable that no longer exists. Without them the console counts as unlocked and the log as
// mirrored.
void SmartConsole::RemoveVariable(std::string_view name) {
    State& state = Shared();
    if (state.consoleLock && state.consoleLock->m_name == name)
        state.consoleLock = nullptr;
    if (state.logging && state.logging->m_name == name)
        state.logging = nullptr;
    state.variables.Remove(name);
    state.master.Remove(name);
}

std::vector<std::string> SmartConsole::CComParameterSplit(std::string_view parameters) {
    return Text::SplitNonEmpty(parameters, ' ');
}

// Checks the number of parameters, not counting the command's name, and only reports. With two
// required, "name 1 2 3" warns of one too many and lists "3", yet the returned words still hold
// it, and too few are returned as they are. A blank line counts as -1, hence the max in the
// message.
std::vector<std::string> SmartConsole::CComParameterSplit(std::string_view parameters, int requiredParameters) {
    std::vector<std::string> words = CComParameterSplit(parameters);
    const int found = static_cast<int>(words.size()) - 1;
    if (found < requiredParameters) {
        WriteLine(fmt::format("Error: not enough parameters for command. Expected {} found {}", requiredParameters,
                              std::max(found, 0)));
    } else if (found > requiredParameters) {
        WriteLine(fmt::format("Warning: {}additional parameters will be dropped:", found - requiredParameters));
        for (size_t extra = static_cast<size_t>(requiredParameters) + 1; extra < words.size(); ++extra)
            WriteLine("\"" + words[extra] + "\"");
    }
    return words;
}

// Completes the command name first, and once the line is longer than that name, a bool at its end.
void SmartConsole::AutoComplete() {
    State& state = Shared();
    const std::vector<std::string> words = CComParameterSplit(state.inputLine);
    if (words.empty())
        return;
    const Command* nearest = state.master.AutoCompleteLookup(words[0]);
    if (!nearest)
        return;
    std::string completion = nearest->m_name;
    // Dotted names are completed one part at a time: "call" becomes "callstack.", and the next
    // call, finding no further dot, gives the full "callstack.error".
    if (const size_t dot = completion.find('.', words[0].size()); dot != std::string::npos)
        completion.resize(dot + 1);
    if (completion.size() >= state.inputLine.size()) {
        state.inputLine = completion;
        return;
    }
    // Reached when the line already goes beyond the name. For "console.log tru" the tail " tru"
    // matches: the last typed letter is removed and "ue" added, which gives "true". The list's
    // order settles ties, so "T" becomes "True" and "TR" becomes "TRUE".
    for (const std::string_view value : {"true", "false", "True", "False", "TRUE", "FALSE"}) {
        for (size_t typed = 1; typed < value.size(); ++typed) {
            const std::string tail = " " + std::string(value.substr(0, typed));
            if (state.inputLine.ends_with(tail)) {
                state.inputLine.pop_back();
                state.inputLine += value.substr(typed - 1);
                return;
            }
        }
    }
}

std::string& SmartConsole::InputLine() {
    return Shared().inputLine;
}

const std::vector<std::string>& SmartConsole::CommandHistory() {
    return Shared().commandHistory;
}

const std::vector<std::string>& SmartConsole::OutputHistory() {
    return Shared().outputHistory;
}

const SmartConsole::AutoCompleteDictionary& SmartConsole::Commands() {
    return Shared().commands;
}

const SmartConsole::AutoCompleteDictionary& SmartConsole::Variables() {
    return Shared().variables;
}

Ref<SmartConsole> SmartConsole::Instance() {
    return Shared().instance;
}

// Accepts the corner at low x and high y, a twentieth of the screen each way: on 1000 by 2000
// pixels, x below 50 and y above 1900.
bool SmartConsole::IsInputCoordInBounds(Vector2 position) {
    constexpr float CornerShare = 0.05f;
    const auto width = static_cast<float>(Screen::Width());
    const auto height = static_cast<float>(Screen::Height());
    return position.x < width * CornerShare && position.y > height * (1 - CornerShare);
}

void SmartConsole::MirrorLog(std::string_view message) {
    State& state = Shared();
    // The formation's preview logs as it renders, which is of no interest here.
    if (BlockCardScene::IsRendering() || (state.logging && !state.logging->m_value))
        return;
    // Cut by characters, not bytes, so that no piece ends inside one.
    while (!message.empty()) {
        // A piece has to hold at least one character, or the loop would not end;
        // k_mirrorLineLength must stay above 0.
        const std::string_view piece = Text::FirstCharacters(message, k_mirrorLineLength);
        WriteLine(piece);
        message.remove_prefix(piece.size());
    }
}

void SmartConsole::RegisterBuiltInCommands() {
    RegisterCommand("clear", "clear the console log", [](const std::string&) { Clear(); });
    RegisterCommand("cls", "clear the console log (alias for Clear)", [](const std::string&) { Clear(); });
    // Drops the command's name and joins the rest with single spaces, so runs of spaces in the
    // typed line shrink to one. ExecuteLine has refused blank lines, so there is a first word to
    // erase.
    const auto echo = [](const std::string& line) {
        std::vector<std::string> words = CComParameterSplit(line);
        words.erase(words.begin());
        WriteLine(Text::Join(words, " "));
    };
    RegisterCommand("echo", "echo <string>", "writes <string> to the console log (alias for echo)", echo);
    RegisterCommand("help", "displays help information for console command where available",
                    [](const std::string&) { ShowHelp(); });
    RegisterCommand("list", "lists all currently registered console variables",
                    [](const std::string&) { ListVariables(); });
    RegisterCommand("print", "print <string>", "writes <string> to the console log", echo);
    RegisterCommand("quit", "quit the game (not sure this works with iOS/Android)",
                    [](const std::string&) { Engine::Quit(); });
    RegisterCommand("callstack.warning", "display the call stack for the last warning message",
                    [](const std::string&) { DumpCallStack(Shared().lastWarning); });
    RegisterCommand("callstack.error", "display the call stack for the last error message",
                    [](const std::string&) { DumpCallStack(Shared().lastError); });
    RegisterCommand("callstack.exception", "display the call stack for the last exception message",
                    [](const std::string&) { DumpCallStack(Shared().lastException); });
}

void SmartConsole::ShowHelp() {
    for (const auto& [name, command] : Shared().commands.All()) {
        const std::string& example = command->m_paramsExample;
        std::string line = fmt::format("{:<25}", name);
        // The help text starts at column 70 whether or not there is an example: 25 for the name,
        // 10 for the label or its blanks, and 35 for the example with its padding. A longer name
        // or example pushes it to the right.
        line += example.empty() ? std::string(10, ' ') : " example: " + example;
        // The size is compared first because the subtraction is unsigned and would wrap for an
        // example longer than 35.
        line += std::string(example.size() >= 35 ? 0 : 35 - example.size(), ' ');
        WriteLine(line + command->m_help);
    }
}

void SmartConsole::ListVariables() {
    for (const auto& [name, variable] : Shared().variables.All())
        WriteLine(fmt::format("{:<50}{}", name, variable->m_help));
}

void SmartConsole::DumpCallStack(std::string_view stack) {
    std::vector<std::string> lines{""};
    for (const char c : stack) {
        if (c == '\r' || c == '\n')
            lines.emplace_back();
        else
            lines.back() += c;
    }
    while (!lines.empty() && lines.back().empty())
        lines.pop_back();
    for (size_t i = 0; i < lines.size(); ++i)
        WriteLine(fmt::format("{}{}{}", i + 1, i + 1 < 10 ? "  " : " ", lines[i]));
}

void SmartConsole::SetStringsOnHistoryElements() {
    State& state = Shared();
    const auto count = static_cast<int>(state.outputHistory.size());
    for (int i = 0; i < k_historyLines; ++i) {
        GameObject* line = state.historyDisplay[static_cast<size_t>(i)].Get();
        if (Label* label = line ? line->GetComponent<Label>() : nullptr)
            label->SetText(count - 1 - i >= 0 ? state.outputHistory[static_cast<size_t>(count - 1 - i)] : "");
    }
}

void SmartConsole::OnEnable() {
    // Set before the developer check, so Instance() finds the console for other users too, though
    // it has no view for them.
    Shared().instance = this;
    if (!StonefrayUser::GetLocalUser().IsDeveloper)
        return;
    if (m_ConsoleRootObj)
        m_ConsoleRootObj->SetActive(true);
    Initialise();
    SetStringsOnHistoryElements();
}

// Subscribes to the log, the backend and the player, registers the built-in entries and then
// builds the view. An existing text input marks this as done, so enabling the console again does
// not subscribe twice.
void SmartConsole::Initialise() {
    State& state = Shared();
    if (state.textInput)
        return;
    // Keeps the latest message of each severity for the callstack commands; ordinary messages are
    // mirrored but not kept.
    Log::OnMessage.Add(this, [](LogType type, const std::string& message) {
        State& shared = Shared();
        if (type == LogType::Warning)
            shared.lastWarning = message;
        else if (type == LogType::Error || type == LogType::Assert)
            shared.lastError = message;
        else if (type == LogType::Exception)
            shared.lastException = message;
        MirrorLog(message);
    });
    // A line that arrives through this event runs as if typed, and enters the command history.
    GameSparksManager::OnConsoleCommand.Add(this, [](const std::string& line) { ExecuteLine(line, true); });
    // The match commands are not there from the start: they are registered when a player raises
    // this event.
    Player::OnRegisterConsoleCommands.Add(this, [](Player&) { MatchCommands::Register(); });
    RegisterBuiltInCommands();
    state.consoleLock = &CreateVariable<bool>("console.lock", "whether to allow showing/hiding the console", false);
    state.logging = &CreateVariable<bool>("console.log", "whether to redirect log to the console", true);
    InitialiseUI();
}

void SmartConsole::InitialiseUI() {
    State& state = Shared();
    const auto addLine = [this](const std::string& name) -> GameObject* {
        GameObject* line = Instantiate(m_TextTemplate.Get(), m_TextRoot.Get());
        if (!line)
            throw std::logic_error("The console needs a text template and a text root");
        line->SetName(name);
        line->SetActive(true);
        // With rich text off, tags in typed or logged text show as they are written.
        if (Label* label = line->GetComponent<Label>())
            label->SetRichText(false);
        return line;
    };
    state.textInput = addLine("SmartConsoleInputField");
    for (int i = 0; i < k_historyLines; ++i)
        state.historyDisplay[static_cast<size_t>(i)] = addLine(fmt::format("SmartConsoleHistoryDisplay{}", i));
    // The lines are placed at the next Update, not here.
    state.first = true;
}

// Puts the input line lowest and the history above it, newest first. With a line space of 20 the
// input sits at 20, the newest entry at 40 and the one before it at 60.
void SmartConsole::Layout() {
    State& state = Shared();
    LayoutTextAtY(*state.textInput, 0);
    for (int i = 0; i < k_historyLines; ++i)
        if (GameObject* line = state.historyDisplay[static_cast<size_t>(i)].Get())
            LayoutTextAtY(*line, static_cast<float>(i + 1) * m_LineSpace);
}

void SmartConsole::LayoutTextAtY(GameObject& line, float y) {
    // The template is anchored at its parent's bottom left: lines stack upwards from one line space above it.
    if (auto* rect = line.GetComponent<RectTransform>())
        rect->SetAnchoredPosition({0, m_LineSpace + y});
}

void SmartConsole::Update() {
    State& state = Shared();
    if (state.first) {
        // No text input at the first update means OnEnable built no view, as for a user who is not
        // a developer; the object then switches itself off.
        if (!state.textInput) {
            Owner().SetActive(false);
            return;
        }
        Layout();
        state.first = false;
    }
    HandleInput();
    // Open, Close and the toggle key change only the setting. This is where the visible object
    // follows it, whoever changed it.
    if (m_ConsoleRootObj && m_ConsoleRootObj->ActiveSelf() != IsOpen())
        m_ConsoleRootObj->SetActive(IsOpen());
    if (Label* label = state.textInput->GetComponent<Label>())
        label->SetText(state.blink ? ">" + state.inputLine + "_" : ">" + state.inputLine);
    // The cursor changes every eighth frame, so a full blink takes 16 frames and its pace follows
    // the frame rate.
    state.flippy = (state.flippy + 1) % 8;
    if (state.flippy == 0)
        state.blink = !state.blink;
}

void SmartConsole::HandleInput() {
    State& state = Shared();
    // At least a sixtieth of a second or so is added per frame, so the cooldown runs out even when
    // the reported time does not advance.
    state.toggleCooldown += std::max(Time::UnscaledDelta(), 0.0166f);
    // Until the cooldown has passed no input is read at all, typed text included.
    if (state.toggleCooldown < k_toogleCDTime)
        return;
    if (Input::KeyPressed(Key::Backquote)) {
        // The lock stops the console from being shown or hidden, but the key press still restarts
        // the cooldown and ends this frame's input.
        if (!state.consoleLock || !state.consoleLock->m_value) {
            GlobalConfig::Debug::SetShowConsole(!IsOpen());
            if (IsOpen())
                state.inputLine.clear();
        }
        state.toggleCooldown = 0;
        return;
    }
    // While it is closed the console reads nothing but its toggle: a chat line must not become a command.
    if (!IsOpen())
        return;
    if (!state.commandHistory.empty() && (Input::KeyPressed(Key::Up) || Input::KeyPressed(Key::Down))) {
        state.historyCursor += Input::KeyPressed(Key::Up) ? -1 : 1;
        // WriteLine sets the cursor to the newest output line, and the clamp brings it back into
        // the command history. After 40 output lines and 5 commands, Up goes from 39 to 38 and is
        // clamped to 4, the newest command; the next Up gives 3.
        state.historyCursor = std::clamp(state.historyCursor, 0, static_cast<int>(state.commandHistory.size()) - 1);
        state.inputLine = state.commandHistory[static_cast<size_t>(state.historyCursor)];
    }
    bool completed = false;
    for (const char32_t c : Text::ToCodePoints(Input::TypedText())) {
        if (c == U'\t') {
            AutoComplete();
            completed = true;
        } else if (c == U'\n' || c == U'\r') {
            // The line is taken out before it runs, so the prompt is already empty when the
            // command's callback starts.
            const std::string line = std::exchange(state.inputLine, "");
            ExecuteLine(line, true);
        } else if (c == U'\b') {
            // Removes a whole code point and not a byte, so that a character of several bytes does
            // not leave a broken piece behind.
            if (!state.inputLine.empty())
                state.inputLine = Text::FromCodePoints(
                    Text::ToCodePoints(state.inputLine).substr(0, Text::CharacterCount(state.inputLine) - 1));
        } else if (c != U'`' && c >= U' ') {
            state.inputLine += Text::FromCodePoints(std::u32string(1, c));
        }
    }
    if (Input::KeyPressed(Key::Backspace) && !state.inputLine.empty())
        state.inputLine = Text::FromCodePoints(
            Text::ToCodePoints(state.inputLine).substr(0, Text::CharacterCount(state.inputLine) - 1));
    // A tab may arrive as typed text and as a key in the same frame; the flag keeps it from
    // completing twice.
    if (!completed && Input::KeyPressed(Key::Tab))
        AutoComplete();
    if (Input::KeyPressed(Key::Enter)) {
        const std::string line = std::exchange(state.inputLine, "");
        ExecuteLine(line, true);
    }
}

void SmartConsole::OnDestroy() {
    State& state = Shared();
    // The registry and the histories stay; the next console builds a view of its own.
    state.textInput = {};
    state.historyDisplay = {};
    // Cleared only if it is still this console: another one may have been enabled in the meantime
    // and must stay reachable.
    if (state.instance.Get() == this)
        state.instance = {};
}

namespace ConsoleValues {

// The readers return nothing for text that is not a value of their type, so the caller can tell
// that from false or 0.
std::optional<bool> ReadBool(std::string_view text) {
    return Text::ParseBool(text);
}

std::optional<int> ReadInt(std::string_view text) {
    return Text::ParseInt(text);
}

std::optional<float> ReadFloat(std::string_view text) {
    return Text::ParseFloat(text);
}

std::string Show(bool value) {
    return value ? "True" : "False";
}

std::string Show(int value) {
    return std::to_string(value);
}

// The {} format gives the shortest text that reads back as the same float: 0.1 shows as "0.1" and
// not as "0.100000".
std::string Show(float value) {
    return fmt::format("{}", value);
}

} // namespace ConsoleValues

} // namespace Stonefray
