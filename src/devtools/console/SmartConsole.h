#pragma once

// The developers' console: one input line over the game, fifty lines of output, a registry of named commands and
// variables, and a mirror of the engine's log. The registry and the histories belong to the engine rather than to the
// component, so that any code may register a command at any time and the log mirror outlives a change of scene. Only
// developer accounts get a view: for anyone else the component switches itself off on its first frame.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Stonefray {

class SmartConsole : public Component {
public:
    /// Given the whole line, command name included; a command splits its own arguments.
    using ConsoleCommandFunction = std::function<void(const std::string& line)>;

    struct Command {
        virtual ~Command() = default;
        ConsoleCommandFunction m_callback;
        /// Compared exactly, case and all.
        std::string m_name;
        std::string m_paramsExample;
        std::string m_help = "(no description)";
    };

    /// A named value that the console shows and sets: the line `name` shows it, `name value` sets it.
    template <class T>
    struct Variable : Command {
        T m_value{};
        operator T() const { return m_value; }
        void Set(T value) { m_value = std::move(value); }
    };

    /// Names in sorted order, with the lookups that name completion needs.
    class AutoCompleteDictionary {
    public:
        using Entries = std::map<std::string, std::shared_ptr<Command>, std::less<>>;

        bool Contains(std::string_view name) const { return m_entries.find(name) != m_entries.end(); }
        Command* Find(std::string_view name) const;
        void Add(std::shared_ptr<Command> entry) { m_entries.emplace(entry->m_name, std::move(entry)); }
        void Remove(std::string_view name);
        const Entries& All() const { return m_entries; }

        /// The entry with the smallest name not below `text`.
        Command* UpperBound(std::string_view text) const;
        /// The entry with the largest name not above `text`.
        Command* LowerBound(std::string_view text) const;
        /// The upper bound if there is one, else the lower: text beyond every name yields the last.
        Command* AutoCompleteLookup(std::string_view text) const;

    private:
        Entries m_entries;
    };

    static constexpr int k_historyLines = 50;
    /// Seconds after the toggle key during which the console reads no keys at all.
    static constexpr float k_toogleCDTime = 0.35f;
    /// The log mirror cuts longer messages into lines of this many characters.
    static constexpr size_t k_mirrorLineLength = 60;

    static void ExecuteLine(std::string_view inputLine, bool addToHistory);
    static void WriteLine(std::string_view message);
    static void Print(std::string_view message) { WriteLine(message); }
    static void Clear();

    static void Open();
    static void Close();
    static bool IsOpen();

    /// The first registration of a name wins; a later one is ignored without a word.
    static void RegisterCommand(std::string name, std::string exampleUsage, std::string helpDescription,
                                ConsoleCommandFunction callback);
    static void RegisterCommand(std::string name, std::string helpDescription, ConsoleCommandFunction callback) {
        RegisterCommand(std::move(name), "", std::move(helpDescription), std::move(callback));
    }
    static void RegisterCommand(std::string name, ConsoleCommandFunction callback) {
        RegisterCommand(std::move(name), "", "(no description)", std::move(callback));
    }
    static void RemoveCommandIfExists(std::string_view name);
    static bool IsRegistered(std::string_view name);

    /// An existing variable of that name is returned as it is; one of another type is refused with std::logic_error.
    /// Bool, int, float and text variables are known.
    template <class T>
    static Variable<T>& CreateVariable(const std::string& name, const std::string& description = "",
                                       T initialValue = T{});
    template <class T>
    static void DestroyVariable(Variable<T>& variable) {
        RemoveVariable(variable.m_name);
    }

    /// The words of a line, split at single spaces, empty words dropped.
    static std::vector<std::string> CComParameterSplit(std::string_view parameters);
    /// The same, saying so when there are fewer or more than `requiredParameters` after the command.
    static std::vector<std::string> CComParameterSplit(std::string_view parameters, int requiredParameters);

    /// Completes the input line's first word one dotted segment at a time, or a trailing true or false.
    static void AutoComplete();

    static std::string& InputLine();
    static const std::vector<std::string>& CommandHistory();
    static const std::vector<std::string>& OutputHistory();
    static const AutoCompleteDictionary& Commands();
    static const AutoCompleteDictionary& Variables();

    /// None while no console is in a scene.
    static Ref<SmartConsole> Instance();

    // For the views that commands put up beside the console.
    /// A new object of that name under the console's own, carrying only that component.
    template <std::derived_from<Component> T>
    T& AddChildWithComponent(const std::string& name) {
        GameObject* child = GameObject::Create(name, &Owner());
        return *child->AddComponent<T>();
    }
    /// Whether a screen position (y up) lies in the top left corner, a twentieth of the width across and of the
    /// height down.
    static bool IsInputCoordInBounds(Vector2 position);
    /// An ease over 0 to 1 whose speed and acceleration are both zero at either end.
    static float SmootherStep(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }

    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct State;
    static State& Shared();

    static void AddVariable(std::shared_ptr<Command> variable);
    static void RemoveVariable(std::string_view name);
    static void MirrorLog(std::string_view message);
    static void RegisterBuiltInCommands();
    static void ShowHelp();
    static void ListVariables();
    static void DumpCallStack(std::string_view stack);
    static void SetStringsOnHistoryElements();

    void Initialise();
    void InitialiseUI();
    void Layout();
    void LayoutTextAtY(GameObject& line, float y);
    void HandleInput();

    Ref<GameObject> m_TextTemplate;
    Ref<GameObject> m_TextRoot;
    Ref<GameObject> m_ConsoleRootObj;
    /// Between lines, in pixels of the text root.
    float m_LineSpace = 17;

    DESCRIBE(SmartConsole, Component, m_TextTemplate, m_TextRoot, m_ConsoleRootObj, m_LineSpace);
};

namespace ConsoleValues {
/// The platform's standard reading of text as a value; bool takes true or false in any case. None if it does not read.
std::optional<bool> ReadBool(std::string_view text);
std::optional<int> ReadInt(std::string_view text);
std::optional<float> ReadFloat(std::string_view text);
std::string Show(bool value);
std::string Show(int value);
std::string Show(float value);
inline std::string Show(const std::string& value) {
    return value;
}
} // namespace ConsoleValues

template <class T>
SmartConsole::Variable<T>& SmartConsole::CreateVariable(const std::string& name, const std::string& description,
                                                        T initialValue) {
    if (Command* existing = Variables().Find(name)) {
        if (auto* same = dynamic_cast<Variable<T>*>(existing))
            return *same;
        // The name's one entry stays the other variable, so a new one would have nowhere to live.
        throw std::logic_error("The console has a variable of another type named " + name);
    }
    auto variable = std::make_shared<Variable<T>>();
    variable->m_name = name;
    variable->m_help = description;
    variable->m_value = std::move(initialValue);
    variable->m_callback = [name](const std::string& line) {
        auto* self = dynamic_cast<Variable<T>*>(Variables().Find(name));
        const std::vector<std::string> words = CComParameterSplit(line);
        if (!self || words.empty() || words[0] != name)
            return;
        if (words.size() == 2) {
            if constexpr (std::is_same_v<T, std::string>) {
                self->m_value = words[1];
            } else {
                std::optional<T> value;
                if constexpr (std::is_same_v<T, bool>)
                    value = ConsoleValues::ReadBool(words[1]);
                else if constexpr (std::is_same_v<T, int>)
                    value = ConsoleValues::ReadInt(words[1]);
                else
                    value = ConsoleValues::ReadFloat(words[1]);
                if (!value)
                    throw std::invalid_argument("String '" + words[1] + "' was not recognized as a valid value for " +
                                                name);
                self->m_value = *value;
            }
            WriteLine(name + " has been set to " + ConsoleValues::Show(self->m_value));
        } else {
            if (words.size() > 2)
                CComParameterSplit(line, 1);
            WriteLine(name + " is set to " + ConsoleValues::Show(self->m_value));
        }
    };
    Variable<T>& result = *variable;
    AddVariable(std::move(variable));
    return result;
}

} // namespace Stonefray
