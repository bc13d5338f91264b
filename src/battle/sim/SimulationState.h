#pragma once

#include "battle/sim/SimBehaviour.h"
#include "battle/sim/board/FixedCollisionManager.h"
#include "battle/sim/commands/UserCommand.h"
#include "battle/sim/turns/StateChecksum.h"
#include "foundation/random/fgRandom.h"

namespace Stonefray {

class UnitBehaviour;

/// The world that both devices compute: its clock, its chance, and its objects in the order in which they came.
/// Objects enter and leave only at fixed points of a frame.
class SimulationState {
public:
    Event<ISimulatedObject&> OnObjectAdded, OnObjectDestroyed;

    void SetRandomSeed(std::uint32_t seed);
    int RandomRange(int min, int max) { return m_RandomSource.NextInt(min, max); }

    Fixed64 SimulationClock() const { return m_SimulationClock; }
    /// The number of frames simulated, less one.
    int CurrentFrame() const { return m_CurrentSimulationFrame; }
    std::uint32_t SimulationStateCRC() const { return m_Checksum.Value(); }
    const std::vector<Ref<UnitBehaviour>>& Units() const { return m_Units; }
    int ObjectCount() const { return static_cast<int>(m_SimulatedObjects.size()); }

    GameObject* Spawn(const GameObject* original, const FixVector3& position, Quaternion rotation);
    void Destroy(GameObject* object);
    void Destroy(GameObject* object, Fixed64 delay) { m_DeferredDestroy.push_back({object, delay}); }

    /// Runs a step of a command: by default what it does to the world, or `OnTurn` as its turn comes. A refusal goes
    /// on to the caller. Any other failure is logged and the rest of the command skipped, and false returned: every
    /// device, and a check of the record, meet the same failure in the same command, so all of them skip it alike and
    /// the match goes on in step.
    bool ExecuteUserCommand(const UserCommand& command, void (UserCommand::*step)() const = &UserCommand::Execute);
    void SimulateFrame(const SimulationTick& tick);
    /// Writes everything that the checksum covers to the log file.
    void Dump() const;

private:
    struct Registration {
        Ref<Component> component;
        /// The same component. Follow it only while the handle holds.
        ISimulatedObject* object;
        /// The spawned object that it came with.
        ObjectId root;
    };
    struct DeferredDestroy {
        Ref<GameObject> object;
        Fixed64 m_Delay;
    };

    /// A component that throws ends the frame, and the simulation reports it: a fault that one device alone meets
    /// would otherwise part the worlds in silence.
    template <class Call>
    void ForEachObject(size_t first, Call call) const;
    void RegisterNewSpawns(const SimulationTick& tick);
    void AddSimObjects(GameObject& root, size_t firstOfThisFrame);
    void CountDownDeferredDestroys(Fixed64 deltaTime);
    void EmptyDeathRow();
    void RemoveSimObjects(GameObject& root);
    void GatherHeader(IBinarySerialiser& serialiser) const;

    Fixed64 m_SimulationClock;
    int m_CurrentSimulationFrame = -1;
    int m_CurrentNameId = 0;
    fgRandom m_RandomSource;
    FixedCollisionManager m_CollisionManager;
    StateChecksum m_Checksum;
    std::vector<Registration> m_SimulatedObjects;
    std::vector<Ref<UnitBehaviour>> m_Units;
    std::vector<Ref<GameObject>> m_NewSpawns;
    std::vector<Ref<GameObject>> m_DeathRow;
    std::vector<DeferredDestroy> m_DeferredDestroy;
};

} // namespace Stonefray
