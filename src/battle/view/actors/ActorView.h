#pragma once

#include "battle/sim/SimBehaviour.h"
#include "battle/sim/look/ActorModel.h"

namespace Stonefray {

class Animator;
class HealthComponent;
class Cue;
class TeamComponent;

/// The model of an actor that is not a unit: it drops in, faces the enemy and flashes when it is hurt. It keeps time
/// with the simulation, and gives nothing back to it.
class ActorView : public SimBehaviour, public IActorModel {
public:
    bool ApplyUnitTilt = true;
    bool ApplyUnitRotation = true;

    void SimAwake() override;
    void SimStart(const SimulationTick& tick) override { FollowTeam(); }
    void SimUpdate(const SimulationTick& tick) override;

    GameObject* ModelSceneObject() const { return m_ModelSceneObject; }
    void SetModelSceneObject(GameObject* model) override;
    void SetRotationForPlayerIndex(int ownerPlayerIndex);
    void SetAnimState(std::string_view stateName) override;
    void RunSpawnAnimation(Fixed64 seconds) override;

    void HurtFlash();
    Color HurtColour() const;
    void SetMeshColour(Color colour);
    void ViewAsPreview();

private:
    void FollowTeam();
    void UpdateSpawningState(Fixed64 elapsed);

    Ref<Cue> SpawnSound;
    Fixed64 m_TotalSpawnAnimTime = Fixed64::One / 2;

    Ref<GameObject> m_ModelSceneObject;
    Ref<Stonefray::Animator> Animator;
    Ref<TeamComponent> Team;
    Vector3 m_OriginalModelScale{1};
    Fixed64 m_HurtFlashTimer, m_SpawnAnimTimer;

    DESCRIBE(ActorView, SimBehaviour, ApplyUnitTilt, ApplyUnitRotation, SpawnSound);
};

} // namespace Stonefray
