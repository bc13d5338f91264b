/*
 * Advances the simulated world one frame at a time and records its state for the checksum. Spawn
 * and Destroy only queue their objects: SimulateFrame registers the new ones before the updates
 * and removes the dying ones after them, so the list of registrations does not change while it is
 * walked. The order of that list decides the order of updates and of gathering, and has to be the
 * same on both devices. The dump gathers the same state as the checksum, but as text.
 */
#include "battle/sim/SimulationState.h"

#include "battle/sim/GameManager.h"
#include "battle/sim/Player.h"
#include "battle/sim/board/FixedCollider.h"
#include "battle/sim/look/LookQueue.h"
#include "battle/units/UnitBehaviour.h"
#include "data/cards/CardDetails.h"
#include "engine/core/Log.h"
#include "foundation/LogFile.h"
#include "foundation/serialisers/StringSerialiser.h"

namespace Stonefray {

// Visits the registrations from first on, skipping those whose component has gone, as their object
// pointer may no longer be used. The span does not follow a reallocation, so a call must not
// register anything itself.
template <class Call>
void SimulationState::ForEachObject(size_t first, Call call) const {
    for (const Registration& entry : std::span(m_SimulatedObjects).subspan(first))
        if (entry.component)
            call(*entry.object);
}

void SimulationState::SetRandomSeed(std::uint32_t seed) {
    m_RandomSource = fgRandom(seed);
    LogFile::MsgFormat("Simulation Random seed set: {0}", seed);
}

GameObject* SimulationState::Spawn(const GameObject* original, const FixVector3& position, Quaternion rotation) {
    GameObject* clone =
        Instantiate(original, position.ToVector3(), rotation, GameManager::Instance()->m_DynamicObjectsRoot);
    if (!clone)
        return nullptr;
    // Instantiate was given a converted position; the simulation has to start from the exact
    // fixed-point one.
    if (auto* transform = clone->GetComponent<FixedTransform>())
        transform->m_Position = position;
    m_NewSpawns.emplace_back(clone);
    return clone;
}

// The object lives on until EmptyDeathRow. Its children are queued behind it, so a new spawn
// hanging under it is also found on the row and never registered.
void SimulationState::Destroy(GameObject* object) {
    if (!object)
        return;
    m_DeathRow.emplace_back(object);
    for (const auto& child : object->Children())
        Destroy(child.get());
}

// A refusal goes on to the caller, which has to tell it from a failure. Any other exception is
// logged and gives false, so one broken command does not end the frame.
bool SimulationState::ExecuteUserCommand(const UserCommand& command, void (UserCommand::*step)() const) {
    try {
        (command.*step)();
        return true;
    } catch (const CommandRefused&) {
        throw;
    } catch (const std::exception& error) {
        Log::Error("Error executing user command: {}", command.Describe());
        Log::Error(" {}", error.what());
    } catch (...) {
        Log::Error("Error executing user command: {}", command.Describe());
        Log::Error(" an exception of an unknown type");
    }
    return false;
}

void SimulationState::SimulateFrame(const SimulationTick& tick) {
    m_SimulationClock += tick.m_FixedDeltaTime;
    // The players tick first, so what they spawn is registered and updated in this same frame.
    // Both must exist, and their order is fixed because they may draw from the shared random
    // sequence.
    for (const int playerIndex : {0, 1})
        Player::GetPlayerForPlayerIndex(playerIndex)->Tick(tick);

    RegisterNewSpawns(tick);
    ForEachObject(0, [&](ISimulatedObject& object) { object.SimUpdate(tick); });
    m_CollisionManager.Update();
    ForEachObject(0, [&](ISimulatedObject& object) { object.SimLateUpdate(tick); });
    // Counting down before the row is emptied lets an object whose delay runs out leave in this
    // frame.
    CountDownDeferredDestroys(tick.m_FixedDeltaTime);
    EmptyDeathRow();
    // The objects' part of the frame is over: their looks are told now, and the conductor's once the frame is.
    LookQueue::Deliver();
    LookQueue::Hold();

    tick.m_Simulation->OnSimulateFrame(tick);
    // Listeners of OnSimulateFrame still see the old frame number, and whatever they change in the
    // state is part of the checksum gathered below.
    ++m_CurrentSimulationFrame;

    IBinarySerialiser& record = m_Checksum.BeginFrame();
    GatherHeader(record);
    ForEachObject(0, [&](const ISimulatedObject& object) { object.SimGatherState(record); });
    m_Checksum.EndFrame();
}

void SimulationState::Dump() const {
    StringSerialiser text;
    GatherHeader(text);
    LogFile::MsgFormat("State at frame {0}: {1}", m_CurrentSimulationFrame, text.GetString());
    // The dump reports a fault, among other things, so one that it meets again does not end it.
    ForEachObject(0, [&](const ISimulatedObject& object) {
        // Clearing first keeps the half-written text of an object that threw out of the next one's
        // line.
        text.Clear();
        if (Guarded([&] { object.SimGatherState(text); }))
            LogFile::MsgFormat("  {0}: {1}", object.SimName(), text.GetString());
    });
}

void SimulationState::RegisterNewSpawns(const SimulationTick& tick) {
    // Marks where this frame's additions begin. With 10 objects registered and 3 added, SimStart
    // runs for entries 10 to 12, and only after all of them have had SimAwake.
    const size_t first = m_SimulatedObjects.size();
    // What is spawned from here on waits for the next frame.
    for (GameObject* root : std::exchange(m_NewSpawns, {}))
        if (root && std::ranges::find(m_DeathRow, root, &Ref<GameObject>::Get) == m_DeathRow.end())
            AddSimObjects(*root, first);
    ForEachObject(first, [&](ISimulatedObject& object) { object.SimStart(tick); });
}

void SimulationState::AddSimObjects(GameObject& root, size_t firstOfThisFrame) {
    root.SetName(fmt::format("{}[{}]", root.Name(), m_CurrentNameId++));

    // The list can grow while it is worked through, hence the index instead of an iterator.
    std::vector<ISimulatedObject*> workList = root.GetComponentsInChildren<ISimulatedObject>();
    for (size_t next = 0; next < workList.size(); ++next) {
        ISimulatedObject* object = workList[next];
        auto& component = dynamic_cast<Component&>(*object);
        const auto added = std::span(m_SimulatedObjects).subspan(firstOfThisFrame);
        // A spawn parented under another of the same frame is found through both roots, and must
        // be registered only once.
        if (component.IsDestroyed() || std::ranges::find(added, object, &Registration::object) != added.end())
            continue;
        m_SimulatedObjects.push_back({&component, object, root.InstanceId()});
        if (auto* unit = ComponentCast<UnitBehaviour>(component))
            m_Units.emplace_back(unit);
        object->SimAwake();
        Guarded([&] { OnObjectAdded(*object); });

        // SimAwake or a listener may have added components or children, so the hierarchy is
        // searched again after each object.
        for (ISimulatedObject* found : root.GetComponentsInChildren<ISimulatedObject>())
            if (std::ranges::find(workList, found) == workList.end())
                workList.push_back(found);
    }

    for (IFixedCollider* collider : root.GetComponents<IFixedCollider>())
        m_CollisionManager.AddCollider(*collider);
}

void SimulationState::CountDownDeferredDestroys(Fixed64 deltaTime) {
    // A delay of exactly three steps ends on the third count, since zero already counts as run
    // out. Records whose object has gone in the meantime are dropped below.
    for (DeferredDestroy& record : m_DeferredDestroy)
        if ((record.m_Delay -= deltaTime) <= 0)
            Destroy(record.object);
    std::erase_if(m_DeferredDestroy,
                  [](const DeferredDestroy& record) { return record.m_Delay <= 0 || !record.object; });
}

void SimulationState::EmptyDeathRow() {
    // Whatever the dying destroy in their turn stays on the row for the next frame.
    for (const Ref<GameObject>& object : std::exchange(m_DeathRow, {})) {
        // A child queued behind its parent may already have gone with it.
        if (object)
            RemoveSimObjects(*object);
        DestroyImmediate(object);
    }
}

void SimulationState::RemoveSimObjects(GameObject& root) {
    // This goes by the registrations, not the hierarchy: a child may have been hidden or replaced since. One
    // that has been moved elsewhere lives on.
    const auto stays = [&](const Registration& entry) {
        // A component that has gone can no longer be asked for its owner, so its entry is matched
        // by the root it was registered under.
        return entry.component ? !entry.component->Owner().IsChildOf(&root) : entry.root != root.InstanceId();
    };
    // The partition must be stable: both the survivors' update order and the order of the
    // SimOnDestroy calls depend on it.
    const auto tail = std::ranges::stable_partition(m_SimulatedObjects, stays);
    const std::vector<Registration> leaving(tail.begin(), tail.end());
    m_SimulatedObjects.erase(tail.begin(), tail.end());

    for (const Registration& entry : leaving) {
        // Matching by id also clears out a unit whose component has already gone.
        std::erase_if(m_Units, [&](const Ref<UnitBehaviour>& unit) { return unit.Id() == entry.component.Id(); });
        if (entry.component) {
            entry.object->SimOnDestroy();
            Guarded([&] { OnObjectDestroyed(*entry.object); });
        }
    }
    for (IFixedCollider* collider : root.GetComponentsInChildren<IFixedCollider>(Search::IncludeInactive))
        m_CollisionManager.RemoveCollider(*collider);
}

// Shared by the checksum and the dump, so both cover the same fields in the same order.
void SimulationState::GatherHeader(IBinarySerialiser& serialiser) const {
    serialiser.Serialise(m_SimulationClock);
    for (const int playerIndex : {0, 1})
        Player::GetPlayerForPlayerIndex(playerIndex)->SimGatherState(serialiser);
    serialiser.Serialise(ObjectCount());
}

} // namespace Stonefray
