/*
 * Advances each enabled animator: parameters choose the state, time moves on, the pose is written,
 * and then the events that have come due are raised. AdvanceAll drives Advance, and every entry
 * into a state goes through Enter, which resets the clock and counts up m_Visit. That count tells
 * the loops in Advance and RaiseDueEvents that a handler has switched or dropped the state beneath
 * them. Setting a parameter merely stores a value; FollowParameters and the end of a clip read it
 * later.
 */
#include "engine/animation/Animator.h"

#include "engine/core/AuthoredEvent.h"
#include "engine/core/ContentLoader.h"
#include "engine/core/EngineLocal.h"
#include "engine/core/GameObject.h"

namespace Stonefray {
namespace {

struct RunningAnimators {
    std::vector<Ref<Animator>> list;
};

/// A call that names no component goes to the nearest one, on the object or above it, that has the handler.
ContentNode Qualified(const ContentNode& call, GameObject& owner) {
    // The search for a dot stops at the bracket, so `Hit(0.5)` still counts as a call without a
    // component.
    const std::string handler = call.Text().substr(0, call.Text().find('('));
    if (handler.find('.') != std::string::npos)
        return call;
    for (const GameObject* object = &owner; object; object = object->Parent())
        for (const auto& component : object->Components())
            if (const TypeInfo& type = component->TypeDescription(); type.FindHandler(handler))
                return call.WithText(fmt::format("{}.{}", type.Name(), call.Text()));
    call.Fail(fmt::format("nothing on or above {} has a handler '{}'", owner.Name(), handler));
}

AuthoredEvent ResolveCall(const ContentNode& call, GameObject& owner) {
    ContentLoader loader(&owner);
    AuthoredEvent event;
    event.ReadContent(Qualified(call, owner), loader);
    return event;
}

} // namespace

int Animator::StringToHash(std::string_view name) {
    std::uint32_t hash = 2166136261u; // FNV-1a
    for (const char letter : name)
        hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619u;
    return hash == 0 ? 1 : static_cast<int>(hash);
}

void Animator::OnEnable() {
    // m_Listed mirrors membership of the list, so switching off and on within a frame does not add
    // the animator twice.
    if (!std::exchange(m_Listed, true))
        EngineLocal<RunningAnimators>().list.push_back(this);
}

void Animator::OnDisable() {
    if (Owner().IsActive())
        return;
    m_State.reset();
    // A handler may deactivate its own object; without this the loop that called it would go on
    // and read a state that is gone.
    ++m_Visit;
    for (Parameter& parameter : m_Parameters)
        if (parameter.triggerOrder != 0)
            parameter = {parameter.hash};
}

void Animator::Validate(Lint&) const {
    const AnimationPose pose(Owner(), Graph());
    for (const AnimationState& state : Graph().states) {
        pose.Check(state);
        for (const AnimationState::Call& call : state.events)
            Guarded([&] { ResolveCall(call.source, Owner()); });
    }
}

Animator::Parameter* Animator::FindParameter(int hash) {
    // Filled from the graph on first use, so a name that no transition tests gives null and the
    // setters ignore it.
    if (m_Parameters.empty())
        for (const int known : Graph().parameters)
            m_Parameters.push_back({known});
    const auto found = std::ranges::find(m_Parameters, hash, &Parameter::hash);
    return found == m_Parameters.end() ? nullptr : &*found;
}

void Animator::SetTrigger(std::string_view name) {
    // The count ranks triggers by when they were set, and begins at 1 because 0 marks a plain
    // value.
    if (Parameter* parameter = FindParameter(StringToHash(name)))
        *parameter = {parameter->hash, 1, ++m_TriggersSet};
}

void Animator::SetValue(int hash, float value) {
    if (Parameter* parameter = FindParameter(hash))
        *parameter = {hash, value};
}

float Animator::GetFloat(std::string_view name) const {
    const auto found = std::ranges::find(m_Parameters, StringToHash(name), &Parameter::hash);
    return found == m_Parameters.end() ? 0 : found->value;
}

bool Animator::HasParameter(std::string_view name) const {
    return std::ranges::count(Graph().parameters, StringToHash(name)) > 0;
}

void Animator::PlayFrom(std::string_view state, float normalisedTime) {
    const std::optional<size_t> index = Graph().FindState(state);
    if (!index)
        return Log::Warning("The animator on {} has no state '{}'", Owner().Path(), state);
    Enter(*index, 0);
    // Half of a 2 second clip sets the time to 1. Events before that are skipped, while one at
    // exactly 1 is still raised.
    m_Time = Clamp01(normalisedTime) * State().length;
    m_NextEvent =
        std::ranges::lower_bound(State().events, m_Time, {}, &AnimationState::Call::time) - State().events.begin();
}

std::string_view Animator::CurrentState() const {
    return m_State ? std::string_view(State().name) : std::string_view();
}

float Animator::NormalisedTime() const {
    return m_State ? InverseLerp(0, State().length, m_Time) : 0;
}

void Animator::AdvanceAll() {
    auto& list = EngineLocal<RunningAnimators>().list;
    // By index: one that a clip switches on must take its first pose before it is drawn.
    for (size_t i = 0; i < list.size(); ++i)
        if (Animator* animator = list[i]; animator && animator->IsActiveAndEnabled())
            Guarded([&] { animator->Advance(Time::Delta()); });
    // Animators that have been switched off leave the list, and clearing m_Listed in the same step
    // lets OnEnable add them again.
    std::erase_if(list, [](const Ref<Animator>& animator) {
        return !animator || !(animator->m_Listed = animator->IsActiveAndEnabled());
    });
}

void Animator::Advance(float seconds) {
    if (Graph().states.empty())
        return;
    if (!m_Pose)
        m_Pose.emplace(Owner(), Graph());
    const bool starting = !m_State;
    if (starting)
        Enter(0, 0);
    FollowParameters();
    // The first pose appears at once, even if a parameter has just led on to a state with a fade.
    if (starting)
        m_FadeLength = 0;

    const AnimationState& state = State();
    seconds *= std::max(m_Speed, 0.0f);
    // The state's own speed moves the clip but not the fade: with 0.1 seconds, an m_Speed of 2 and
    // a state speed of 0.5, the clip moves by 0.1 and the fade by 0.2.
    m_Time += seconds * state.speed;
    const unsigned visit = m_Visit;
    ShowPose(seconds);
    while (visit == m_Visit && RaiseDueEvents() && m_Time >= state.length) {
        if (const AnimationTransition* exit = Choose(state.atEnd))
            return Take(*exit);
        // A loop without length must stop here, or the wrap below would repeat without end.
        if (!state.loop || state.length <= 0) {
            m_Time = state.length;
            return;
        }
        // A time of 2.3 in a clip of 1 second wraps twice, and events are raised again on each
        // pass.
        m_Time -= state.length;
        m_NextEvent = 0;
    }
}

void Animator::Enter(size_t state, float fade) {
    m_State = state;
    m_Time = m_FadeTime = 0;
    m_FadeLength = fade;
    m_NextEvent = 0;
    m_JustEntered = true;
    m_Settled = false;
    ++m_Visit;
}

void Animator::FollowParameters() {
    if (const AnimationTransition* entry = Choose(Graph().fromAnyState)) {
        // Asking again for a loop that is running, or holding the condition of the present state, changes nothing.
        if (entry->target != m_State || (TriggerOrder(*entry) != 0 && !State().loop))
            return Take(*entry);
        // The trigger is used up although nothing changes, so that it does not fire later from
        // another state.
        ConsumeTriggers(*entry);
    }
    if (const AnimationTransition* exit = Choose(State().anyTime))
        Take(*exit);
}

const AnimationTransition* Animator::Choose(const std::vector<AnimationTransition>& transitions) {
    // Triggers go first, and in the order in which they were set: after a burst of them the last one stands.
    const AnimationTransition* best = nullptr;
    unsigned bestOrder = 0;
    for (const AnimationTransition& transition : transitions) {
        if (!std::ranges::all_of(transition.tests, [this](const auto& test) { return Holds(test); }))
            continue;
        const unsigned order = TriggerOrder(transition);
        // With orders 0, 5 and 3 the choice moves to 5 and then to 3. Where no trigger is
        // involved, the first that holds stays.
        if (!best || (order != 0 && (bestOrder == 0 || order < bestOrder))) {
            best = &transition;
            bestOrder = order;
        }
    }
    return best;
}

bool Animator::Holds(const AnimationTransition::Test& test) {
    using enum AnimationTransition::Test::Comparison;
    const float value = FindParameter(test.parameter)->value;
    switch (test.comparison) {
    case Equal: return value == test.value;
    case Less: return value < test.value;
    case Greater: return value > test.value;
    default: return value != test.value;
    }
}

unsigned Animator::TriggerOrder(const AnimationTransition& transition) {
    unsigned order = 0;
    for (const AnimationTransition::Test& test : transition.tests)
        order = std::max(order, FindParameter(test.parameter)->triggerOrder);
    return order;
}

void Animator::ConsumeTriggers(const AnimationTransition& transition) {
    for (const AnimationTransition::Test& test : transition.tests)
        if (Parameter& parameter = *FindParameter(test.parameter); parameter.triggerOrder != 0)
            parameter = {parameter.hash};
}

void Animator::Take(const AnimationTransition& transition) {
    ConsumeTriggers(transition);
    Enter(transition.target, Graph().states[transition.target].fade.value_or(m_Fade));
}

void Animator::ShowPose(float seconds) {
    if (m_Settled)
        return;
    const AnimationState& state = State();
    // Begin waits until the pose is shown, since PlayFrom can enter a state before m_Pose exists.
    if (std::exchange(m_JustEntered, false))
        m_Pose->Begin(state);
    m_FadeTime += seconds;
    const float weight = m_FadeTime < m_FadeLength ? m_FadeTime / m_FadeLength : 1;
    const bool loops = state.loop && state.length > 0;
    // Once fade and clip are both over, the last pose is written below and later updates write
    // nothing until a state is entered.
    m_Settled = weight >= 1 && !loops && m_Time >= state.length;
    m_Pose->Show(state, loops ? Repeat(m_Time, state.length) : m_Time, weight);
}

bool Animator::RaiseDueEvents() {
    const unsigned visit = m_Visit;
    const std::vector<AnimationState::Call>& events = State().events;
    // The index moves on before the call, so a handler that throws is not tried again, and one
    // that enters a state keeps the index that Enter has reset.
    while (visit == m_Visit && m_NextEvent < events.size() && events[m_NextEvent].time <= m_Time)
        Guarded([&] { ResolveCall(events[m_NextEvent++].source, Owner())(); });
    return visit == m_Visit;
}

} // namespace Stonefray
