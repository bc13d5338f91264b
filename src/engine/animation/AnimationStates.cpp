/*
 * Merges authored states line by line and compiles them, on first use, into the graph that
 * animators run. ReadContent and Merge edit a list of raw lines; Graph hands that list to the
 * Compiler and caches the result beside it. The Compiler names the states first, then takes each
 * state's settings, its length and finally its tracks and events, as the later steps need what the
 * earlier ones found. Transitions and tracks refer to states and channels by index, so neither
 * list may be reordered afterwards.
 */
#include "engine/animation/AnimationStates.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Curve.h"
#include "engine/core/Codec.h"

#include <sstream>

namespace Stonefray {
namespace {

using Test = AnimationTransition::Test;

/// The items of a list, or the one value that stands without brackets.
std::span<const ContentNode> OneOrMany(const ContentNode& node) {
    return node.IsList() ? std::span(node.Items()) : std::span(&node, 1);
}

/// Reads `name`, `not name` or `name < 3`.
Test ReadTest(std::span<const std::string> words, const ContentNode& source) {
    using enum Test::Comparison;
    // A lone name holds for any value but 0, by the defaults of Test; `not` asks for a value equal
    // to 0.
    if (words.size() == 1)
        return {Animator::StringToHash(words[0])};
    if (words.size() == 2 && words[0] == "not")
        return {Animator::StringToHash(words[1]), Equal};
    if (words.size() == 3)
        for (const auto& [sign, comparison] : {std::pair{"==", Equal}, {"!=", NotEqual}, {"<", Less}, {">", Greater}})
            if (words[1] == sign)
                return {Animator::StringToHash(words[0]), comparison,
                        static_cast<float>(source.WithText(words[2]).Number())};
    source.Fail("expected conditions such as 'open', 'not open' or 'HP < 2', joined by 'and'");
}

std::vector<Test> ReadCondition(const ContentNode& condition) {
    std::vector<Test> tests;
    std::vector<std::string> words;
    // The added `and` closes the last test: `open and HP < 2` gives one test for `open` and one
    // for `HP < 2`. A null condition gives no tests, and so holds at all times.
    std::istringstream stream(condition.IsNull() ? "" : condition.Text() + " and");
    for (std::string word; stream >> word;)
        if (word == "and")
            tests.push_back(ReadTest(std::exchange(words, {}), condition));
        else
            words.push_back(word);
    return tests;
}

} // namespace

class AnimationStates::Compiler {
public:
    /// A line with a mistake is logged and left out.
    AnimationGraph Compile(const std::vector<Written>& written) {
        // The names must exist before any line is read, as a transition may lead to a later state.
        // The list does not grow after this, which keeps references from State() valid.
        for (const Written& state : written)
            m_Graph.states.push_back({.name = state.name});
        for (m_Index = 0; m_Index < written.size(); ++m_Index) {
            // Tracks and events wait here until the settings of the state have been read, so
            // `length` and `ease` count wherever they are written.
            std::vector<const ContentNode*> timed;
            m_Ease = Ease::InOutSine;
            for (const ContentNode& line : written[m_Index].lines)
                Guarded([&] {
                    if (!ReadSetting(line))
                        timed.push_back(&line);
                });
            for (const ContentNode* line : timed)
                Guarded([&] { ExtendLength(*line); });
            for (const ContentNode* line : timed)
                Guarded([&] { line->Key() == "events" ? ReadEvents(*line) : ReadTrack(*line); });
        }
        return std::move(m_Graph);
    }

private:
    AnimationState& State() { return m_Graph.states[m_Index]; }

    bool ReadSetting(const ContentNode& line) {
        const std::string& key = line.Key();
        if (key == "length")
            ReadValue(State().length, line, m_Loader);
        else if (key == "speed")
            ReadValue(State().speed, line, m_Loader);
        else if (key == "fade")
            ReadValue(State().fade, line, m_Loader);
        else if (key == "loop")
            State().loop = line.Bool();
        else if (key == "keep")
            State().keep = line.Bool();
        else if (key == "ease")
            ReadValue(m_Ease, line, m_Loader);
        else if (key == "on")
            AddTransitions(m_Graph.fromAnyState, m_Index, line);
        else if (key == "to" || key == "next")
            ReadExits(key == "to" ? State().anyTime : State().atEnd, line);
        else
            return false;
        return true;
    }

    void ReadExits(std::vector<AnimationTransition>& exits, const ContentNode& line) {
        if (line.IsScalar())
            return exits.push_back({StateNamed(line.Text(), line)});
        for (const ContentNode& exit : line.Entries())
            AddTransitions(exits, StateNamed(exit.Key(), exit), exit);
    }

    size_t StateNamed(std::string_view name, const ContentNode& source) const {
        const std::optional<size_t> state = m_Graph.FindState(name);
        if (!state)
            source.Fail(fmt::format("there is no state '{}'", name));
        return *state;
    }

    void AddTransitions(std::vector<AnimationTransition>& transitions, size_t target, const ContentNode& conditions) {
        // Each item of a list becomes a transition of its own, so a list means `or`, while `and`
        // joins tests within one item.
        for (const ContentNode& condition : OneOrMany(conditions)) {
            transitions.push_back({target, ReadCondition(condition)});
            // Animator::Holds counts on finding each tested parameter, so they are all listed
            // here, once each.
            for (const Test& test : transitions.back().tests)
                if (std::ranges::count(m_Graph.parameters, test.parameter) == 0)
                    m_Graph.parameters.push_back(test.parameter);
        }
    }

    void ExtendLength(const ContentNode& line) {
        // A late key lengthens the state: a length of 0.5 and a key at 0.8 give 0.8.
        for (const AuthoredKey& key : ReadKeys(line, 0, m_Ease))
            State().length = std::max(State().length, key.time);
    }

    void ReadEvents(const ContentNode& line) {
        if (line.IsList())
            line.Fail("expected times and calls, as in {0.2: OnContactFrame}");
        for (const AuthoredKey& key : ReadKeys(line, State().length, m_Ease))
            for (const ContentNode& call : OneOrMany(*key.value))
                State().events.push_back({key.time, call});
    }

    void ReadTrack(const ContentNode& line) {
        const AnimatedProperty::Path path(line.Key());
        AnimationTrack track{.axes = path.axes};
        for (const AuthoredKey& key : ReadKeys(line, State().length, m_Ease)) {
            const std::optional<Vector4> value = AnimatedProperty::ReadBlendable(*key.value);
            track.keys.push_back({key.time, value.value_or(Vector4(0)), key.ease, *key.value});
            // One key that is no number, vector or colour makes the whole track stepped. The zero
            // stored for it is a filler, as stepped tracks write the source instead.
            track.blendable &= value.has_value();
        }
        if (track.keys.empty() || (track.keys.size() > 1 && State().length <= 0))
            line.Fail("a track needs a key, and a list of values needs a state with a length");

        auto& channels = m_Graph.channels;
        // An unknown path yields the index that the push below fills. `Lid.rotation.x` and
        // `Lid.rotation.y` end in one channel with both axes set.
        track.channel = std::ranges::find(channels, path.property, &AnimationGraph::Channel::path) - channels.begin();
        if (track.channel == channels.size())
            channels.push_back({path.property, {}, line.WithText({})});
        channels[track.channel].axes |= path.axes;
        State().tracks.push_back(std::move(track));
    }

    AnimationGraph m_Graph;
    ContentLoader m_Loader;
    size_t m_Index = 0;
    Ease m_Ease = Ease::InOutSine;
};

std::optional<size_t> AnimationGraph::FindState(std::string_view name) const {
    const auto found = std::ranges::find(states, name, &AnimationState::name);
    return found == states.end() ? std::nullopt : std::optional<size_t>(found - states.begin());
}

const AnimationGraph& AnimationStates::Graph() const {
    if (!m_Shared->graph)
        m_Shared->graph = Compiler().Compile(m_Shared->written);
    return *m_Shared->graph;
}

void AnimationStates::ReadContent(const ContentNode& node, ContentLoader& loader) {
    // A fresh copy without a graph, so that an override leaves those who share the inherited
    // states untouched and is compiled anew.
    m_Shared = std::make_shared<Shared>(Shared{m_Shared->written});
    for (const ContentNode& entry : node.Entries()) {
        if (entry.Key() == "include") {
            // Each set's states are copied first because Merge may grow the very list being read,
            // if a set includes itself.
            for (const Ref<AnimationSet>& set : ParseValue<std::vector<Ref<AnimationSet>>>(entry, loader))
                for (const Written& state : std::vector(set->States.m_Shared->written))
                    Merge(state.name, state.lines);
        } else if (entry.Is("remove")) {
            std::erase_if(m_Shared->written, [&](const Written& state) { return state.name == entry.Key(); });
        } else {
            Merge(entry.Key(), entry.Entries());
        }
    }
}

void AnimationStates::Merge(const std::string& name, const std::vector<ContentNode>& lines) {
    std::vector<Written>& written = m_Shared->written;
    const auto found = std::ranges::find(written, name, &Written::name);
    // A state that exists keeps its place, which matters because an Animator starts in the first
    // one.
    Written& state = found == written.end() ? written.emplace_back(Written{name}) : *found;
    for (const ContentNode& line : lines) {
        // The newer line replaces the older and goes last: `length: 1, loop: true` overridden by
        // `length: 2` leaves `loop: true, length: 2`.
        std::erase_if(state.lines, [&](const ContentNode& old) { return old.Key() == line.Key(); });
        if (!line.Is("remove"))
            state.lines.push_back(line);
    }
}

} // namespace Stonefray
