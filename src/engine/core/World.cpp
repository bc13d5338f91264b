/*
 * Runs the components' callbacks in a settled order and takes objects out of the game. Reschedule
 * only notes who started or stopped; the call lists themselves change in StartNewcomers, before
 * Run walks its list. Destruction goes in stages too: DestroyLater sets a time, DestroyWhatIsDue
 * acts on it, DestroyTree retires and buries, and FreeTheDestroyed empties the graveyard.
 */
#include "engine/core/World.h"

#include <algorithm>

namespace Stonefray {

// A component that stops and runs again before the next pass may become a newcomer twice;
// m_Started and m_Scheduled keep it from being started or listed twice.
void World::Reschedule(Component& component) {
    const TypeInfo::Callbacks& wants = component.TypeDescription().callbacks;
    if (!component.m_Running)
        m_AnyStopped |= component.m_Scheduled;
    else if (wants.fixedUpdate || wants.update || wants.lateUpdate || (wants.start && !component.m_Started))
        m_Newcomers.push_back(&component);
}

void World::StartNewcomers() {
    if (std::exchange(m_AnyStopped, false))
        DropStopped();
    // A Start may bring further newcomers, so the list is swapped out before the walk and the loop
    // goes on until none are left.
    while (!m_Newcomers.empty())
        for (const Ref<Component>& newcomer : std::exchange(m_Newcomers, {})) {
            if (newcomer && newcomer->m_Running && !std::exchange(newcomer->m_Started, true))
                Guarded([&] { newcomer->Start(); });
            // Tested again, since Start may have stopped or destroyed its own component.
            if (newcomer && newcomer->m_Running && !std::exchange(newcomer->m_Scheduled, true))
                Schedule(*newcomer);
        }
}

void World::Schedule(Component& component) {
    // A Start may have destroyed someone who is listed.
    if (std::exchange(m_AnyStopped, false))
        DropStopped();
    // Lower executionOrder goes first and m_Serial breaks ties, so (-10, 7) comes before (0, 3).
    const auto rank = [](const Component* c) { return std::pair(c->TypeDescription().executionOrder, c->m_Serial); };
    const auto join = [&](CallList& list) {
        list.insert(std::ranges::upper_bound(list, rank(&component), {}, rank), &component);
    };
    const TypeInfo::Callbacks& wants = component.TypeDescription().callbacks;
    if (wants.fixedUpdate)
        join(m_FixedUpdates);
    if (wants.update)
        join(m_Updates);
    if (wants.lateUpdate)
        join(m_LateUpdates);
}

void World::DropStopped() {
    for (CallList* list : {&m_FixedUpdates, &m_Updates, &m_LateUpdates})
        std::erase_if(*list, [](Component* component) {
            // Cleared so that the component joins the lists again if it restarts.
            if (component && !component->m_Running)
                component->m_Scheduled = false;
            return !component || !component->m_Running;
        });
}

void World::Run(const CallList& list, void (Component::*callback)()) {
    StartNewcomers();
    for (Component* component : list)
        if (component && component->m_Running)
            Guarded([&] { (component->*callback)(); });
}

// The delay is in game time, so it does not run down while the scale is 0. Doomed at 10 with a
// delay of 2.5, an object is due at 12.5.
void World::DestroyLater(Object& object, float delay) {
    m_Doomed.push_back({&object, Time::Now() + delay});
}

void World::DestroyTree(GameObject& root) {
    if (root.m_Dying)
        return;
    std::vector<Component*> components;
    components.reserve(32);
    root.MarkDying(components);
    root.RefreshActive();
    for (Component* component : components)
        component->Retire();
    root.ReleaseTree();

    // Read before Detach, and notified only once the root has left it.
    GameObject* parent = root.m_Parent;
    Bury(root.Detach());
    parent->NotifyOwn(&Component::OnChildrenChanged);
}

void World::DestroyWhatIsDue() {
    // By index: an OnDestroy may doom others.
    for (size_t i = 0; i < m_Doomed.size(); ++i) {
        if (m_Doomed[i].time > Time::Now())
            continue;
        Object* object = m_Doomed[i].object;
        if (auto* tree = dynamic_cast<GameObject*>(object))
            DestroyTree(*tree);
        else
            DestroyImmediate(static_cast<Component*>(object));
    }
    std::erase_if(m_Doomed, [](const Doomed& doomed) { return !doomed.object; });
}

void World::FreeTheDestroyed() {
    Routines::DropEnded();
    // A destructor may bury more, so each batch is taken out before it is cleared, until nothing
    // is left.
    while (!m_Graveyard.empty())
        std::exchange(m_Graveyard, {}).clear();
}

} // namespace Stonefray
