#pragma once

// A unit's state machine. It drops in, marches up its lane cell by cell, stops for whatever its attacks reach, waits
// behind friends, and scores at the far wall. Every unit card runs this same code: the attacks and custom states on
// its template make the difference. The look follows the state and never decides it (UnitBehaviourLook.cpp, and the
// view's UnitLook, which paints the model and raises the dust).

#include "battle/sim/look/Cue.h"
#include "battle/units/Unit.h"
#include "battle/units/UnitBehaviourStatModifiers.h"

namespace Stonefray {

class Animator;
class AttackingSubBehaviour;
class IUnitState;

class UnitBehaviour : public SimBehaviour {
public:
    /// The numbers are hashed.
    enum class UnitState { Null, Spawning, March, Combat, Score, Death, Queuing, Frozen, GameOver, CustomState };
    DESCRIBE_NESTED_ENUM(UnitState, Null, Spawning, March, Combat, Score, Death, Queuing, Frozen, GameOver,
                         CustomState);
    /// Whether a collider's object qualifies. Capture at most two pointers, or each search allocates.
    using GetNearestFilter = std::function<bool(const GameObject&)>;

    static constexpr std::string_view Tag = "Unit";

    /// It has begun to drop in.
    Event<> OnSpawn;

    // Found when it wakes.
    Ref<Stonefray::Unit> Unit;
    Ref<HealthComponent> Health;
    Ref<TeamComponent> Team;
    Ref<Stonefray::FixedTransform> FixedTransform;
    Ref<FixedBoxCollider> FixedCollider;
    Ref<CardDetailsComponent> CardDetails;

    void SimAwake() override;
    void SimStart(const SimulationTick& tick) override;
    void SimUpdate(const SimulationTick& tick) override;
    void SimLateUpdate(const SimulationTick& tick) override;
    void SimGatherState(IBinarySerialiser& serialiser) const override;
    void Update() override;
    void OnDestroy() override { StopRunSound(); }
    void Validate(Lint& lint) const override;

    UnitState State() const { return m_State; }
    bool IsAlive() const { return Health && Health->IsAlive(); }
    Stonefray::Unit& GetUnit() const { return *Unit; }
    const FixVector3& Position() const { return FixedTransform->m_Position; }
    Fixed64 CurrentMoveSpeed() const { return m_CurrentMoveSpeed; }
    GameObject* CurrentAttackingTarget() const { return m_BestEnemy; }
    UnitBehaviourStatModifiers& StatModifiers() const { return *m_statModifiers; }
    /// In order of priority.
    const std::vector<Ref<AttackingSubBehaviour>>& Attacks() const { return m_attackingBehaviours; }

    void ChangeState(UnitState newState, bool forceRestart = false);
    void PickNewState(const SimulationTick& tick, bool keepCurrentIfNothingBetter);
    /// False while it drops in, scores or dies, and if it is immune. A second freeze replaces the first one's time.
    bool Freeze(bool ignoreResistance, Fixed64 freezeTimeSeconds, Fixed64& actualFrozenTime);
    /// The loser's units fall.
    void OnGameEnd(int winningPlayerId);
    void TargetCell(const BoardCell& cell);

    /// Searches its own lane from its own row forward; the first row with a match decides. An empty tag matches all.
    GameObject* GetNearest(Fixed64 rangeCells, std::string_view withTag, const GetNearestFilter& filter) const;
    GameObject* GetNearestFriendly(Fixed64 rangeCells) const;
    bool ShouldQueueBehind(const GameObject* other) const;
    /// The gap along the rows, negative for what is behind; none for an object without a box or a team.
    std::optional<Fixed64> DistanceTo(const GameObject& other) const;

    GameObject* ModelSceneObject() const { return m_ModelSceneObject; }
    void SetModelSceneObject(GameObject* model);
    Vector3 OriginalModelScale() const { return m_OriginalModelScale; }
    void TriggerAnimation(std::string_view trigger);
    void SetRotationForPlayerIndex(int playerIndex);
    Color HurtColour() const;
    /// What its model is painted with: its side's colour, its own (white, or that of the frost) and a blow's flash.
    struct Paint {
        Color team, base, flash;
    };
    /// Only once it has joined the battle.
    Paint CurrentPaint() const;
    /// At the unit's position.
    void PlaySound(Cue* cue) const;
    /// Adds a line to the unit's own notes for developers, after the number of the frame: "412) lost its target".
    void UnitLog(std::string_view message);
    const std::string& UnitAILog() const { return m_UnitAILog; }

private:
    void InstallHooks();
    void OnTeamChanged();
    bool CanBeAffected() const;
    void DropLostTarget();
    void ForgetAttack();
    bool BeginCustomState(const SimulationTick& tick);
    bool BeginAttack();
    void LeaveState();
    void EnterState(UnitState state);
    void BeginScoreState();
    void UpdateState(const SimulationTick& tick);
    void UpdateMarchState();
    void UpdateQueuingState(const SimulationTick& tick);
    void UpdateDeathState(const SimulationTick& tick);
    void Move(const SimulationTick& tick);

    void PoseForDropIn(Fixed64 timeLeft);
    void ShowScore();
    void HurtFlash();
    void UpdateHurtFlash(const SimulationTick& tick);
    void SetBaseColour(Color colour);
    void PaintModel();
    void StopRunSound();

    /// All those on the template, unless it lists them.
    std::vector<Ref<AttackingSubBehaviour>> m_attackingBehaviours;
    /// Asked in this order, and before any attack.
    std::vector<Ref<IUnitState>> m_CustomStates;
    Ref<GameObject> m_ModelSceneObject;
    /// UnitControl's, unless set.
    Ref<Cue> m_ActivateSound, m_TakeDamageSound, m_DeathSound, m_RunSound;
    Fixed64 m_SpawnAnimTime = Fixed64::One / 2;
    /// Stops in the debugger before each of this unit's steps.
    bool m_BreakOnSimUpdate = false;
    /// Neither hashed nor shown: a developer reads it in the debugger.
    std::string m_UnitAILog;

    UnitState m_State = UnitState::Null;
    /// The time left in Spawning, Queuing, Frozen, Score or Death.
    Fixed64 m_StateTimer;
    Fixed64 m_CurrentMoveSpeed;
    Ref<IUnitState> m_CurrentCustomState;
    Ref<AttackingSubBehaviour> m_currentAttackBehaviour;
    Ref<GameObject> m_BestEnemy;
    Ref<UnitBehaviourStatModifiers> m_statModifiers;

    Ref<Animator> m_Animator;
    /// The look on its own object, which paints the model.
    Ref<Look> m_Look;
    std::string m_CurrentAnimTrigger = "Idle";
    CueHandle m_RunSoundContext;
    Vector3 m_OriginalModelScale{1};
    float m_DefaultAnimSpeed = 1.25f;
    Color m_BaseColour;
    Fixed64 m_HurtFlashTimer;

    DESCRIBE(UnitBehaviour, SimBehaviour, m_attackingBehaviours, m_CustomStates, m_ModelSceneObject, m_ActivateSound,
             m_TakeDamageSound, m_DeathSound, m_RunSound, m_SpawnAnimTime, m_BreakOnSimUpdate);
};

} // namespace Stonefray
