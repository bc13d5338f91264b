#pragma once

#include "battle/sim/SimBehaviour.h"

namespace Stonefray {

class Animator;
class HealthComponent;
class Cue;
class TeamComponent;

/// The model of an actor that is not a unit: it drops in, faces the enemy and flashes when it is hurt. It keeps time
/// with the simulation, and gives nothing back to it but the moment at which the drop ends.
class ActorView : public SimBehaviour {
public:
    bool ApplyUnitTilt = true;
    bool ApplyUnitRotation = true;

    void SimAwake() override;
    void SimStart(const SimulationTick& tick) override { FollowTeam(); }
    void SimUpdate(const SimulationTick& tick) override;

    GameObject* ModelSceneObject() const { return m_ModelSceneObject; }
    void SetModelSceneObject(GameObject* model);
    void SetRotationForPlayerIndex(int ownerPlayerIndex);
    void SetAnimState(std::string_view stateName);
    /// The callback stays, and runs at the end of later drops too.
    void RunSpawnAnimation(Callback<> onAnimComplete);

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
    Event<> m_OnSpawnAnimComplete;
    Fixed64 m_HurtFlashTimer, m_SpawnAnimTimer;

    DESCRIBE(ActorView, SimBehaviour, ApplyUnitTilt, ApplyUnitRotation, SpawnSound, m_TotalSpawnAnimTime);
};

} // namespace Stonefray
