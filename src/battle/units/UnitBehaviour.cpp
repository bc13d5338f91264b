/*
 * Runs a unit as a state machine, one step per simulation tick. SimAwake gathers its parts and
 * SimStart begins Spawning; from then on SimUpdate settles death and the choice of a state, lets
 * the current state act, and moves the unit last. A choice asks the custom states first, then the
 * attacks, and falls back to March. Every change of state passes through LeaveState and
 * EnterState, which undo and set up what belongs to a state, and the timed states share
 * m_StateTimer.
 */
#include "battle/units/UnitBehaviour.h"

#include "battle/sim/GameManager.h"
#include "battle/sim/board/GameBoard.h"
#include "battle/sim/look/Cue.h"
#include "battle/units/UnitControl.h"
#include "battle/units/attacks/AttackingSubBehaviour.h"
#include "battle/units/states/IUnitState.h"
#include "data/GlobalConfig.h"
#include "engine/core/Lint.h"
#include "foundation/serialisers/IBinarySerialiser.h"

#include <fmt/format.h>

#include <csignal>

namespace Stonefray {
namespace {

constexpr Fixed64 QueueCheckSeconds = Fixed64(3) / 10;
constexpr Fixed64 ScoreSeconds = 1;
constexpr Fixed64 DeathEffectSeconds = 4;
// Without a death effect the body lies for a while, then sinks one unit a second until it is out of sight.
constexpr Fixed64 DeathSeconds = Fixed64(3) / 2;
constexpr Fixed64 BuriedHeight = -2;

} // namespace

using enum UnitBehaviour::UnitState;

// The parts are copied from Unit, so Unit::Init must have found them by now: InstallHooks goes
// straight through Health and Team.
void UnitBehaviour::SimAwake() {
    const UnitControl& control = *UnitControl::Instance();
    const auto fallBack = [](Ref<Cue>& cue, Ref<Cue> standard) { cue = cue ? cue : standard; };
    fallBack(m_ActivateSound, control.m_DefaultActivateSound);
    fallBack(m_TakeDamageSound, control.m_DefaultHurtSound);
    fallBack(m_DeathSound, control.m_DefaultDeathSound);
    fallBack(m_RunSound, control.m_DefaultRunSound);

    Unit = GetComponent<Stonefray::Unit>();
    FixedTransform = Unit->FixedTransform;
    FixedCollider = Unit->FixedCollider;
    CardDetails = Unit->CardDetails;
    Team = Unit->Team;
    Health = Unit->Health;
    m_statModifiers = Owner().AddComponent<UnitBehaviourStatModifiers>();
    m_Look = GetComponent<Look>();
    SetModelSceneObject(m_ModelSceneObject);

    // A list that is already filled is kept as it stands. Its order matters, because BeginAttack
    // goes through it from the front.
    if (m_attackingBehaviours.empty())
        std::ranges::copy(GetComponentsInChildren<AttackingSubBehaviour>(), std::back_inserter(m_attackingBehaviours));
    for (const Ref<AttackingSubBehaviour>& attack : m_attackingBehaviours)
        attack->Init(*this);
    InstallHooks();
}

void UnitBehaviour::SimStart(const SimulationTick& tick) {
    PlaySound(m_ActivateSound);
    Unit->AddHealthBar();

    // Empty entries go first, since the loop below and BeginCustomState call each state without a
    // check.
    std::erase_if(m_CustomStates, [](const Ref<IUnitState>& state) { return !state; });
    for (IUnitState* state : m_CustomStates)
        state->Init(*Unit);
    // Worked out from where the unit really stands; this replaces the lane and row that Init was
    // given.
    const GameBoard::CellCoord cell = GameBoard::Instance()->GetCellCoordForPosition(Position());
    Unit->m_CurrentLane = cell.m_CellX;
    Unit->m_CurrentRow = cell.m_CellZ;
    ChangeState(Spawning);
}

// Each line begins with the local frame, such as "120) ", or with -1 if there is no simulation.
void UnitBehaviour::UnitLog(std::string_view message) {
    const Simulation* sim = GameManager::Sim();
    m_UnitAILog += fmt::format("{}) {}\n", sim ? sim->LocalSimulationFrame() : -1, message);
}

void UnitBehaviour::SimUpdate(const SimulationTick& tick) {
    if (m_BreakOnSimUpdate)
        std::raise(SIGTRAP);
    if (GlobalConfig::Debug::PauseUnits())
        return;

    // A duration of 0 fails the first test and so never runs out. One that does run out ends at 0
    // or below, so it brings death once.
    if (Unit->m_Duration > 0 && (Unit->m_Duration -= tick.m_FixedDeltaTime) <= 0)
        ChangeState(Death);
    UpdateHurtFlash(tick);
    DropLostTarget();
    // The other states choose a successor themselves when they end. Null comes here too, so a unit
    // that has changed sides gets a new state on its next update.
    if (m_State == Null || m_State == March)
        PickNewState(tick, false);

    // A blow that is on its way still lands, so two units can finish each other.
    const bool isStriking = m_State == Combat && m_currentAttackBehaviour && m_currentAttackBehaviour->InAttackPhase();
    // Runs on every tick of a dead unit, but ChangeState ignores a state that is already current,
    // so the death timer is not restarted.
    if (Health->IsDead() && !isStriking)
        ChangeState(Death);

    // The state sets the target position and Move walks towards it, so this order lets a new goal
    // count in the same tick.
    UpdateState(tick);
    Move(tick);
}

void UnitBehaviour::SimLateUpdate(const SimulationTick& tick) {
    // So a blow hits whoever is nearest when it lands, who need not be the one that provoked it.
    m_BestEnemy = m_currentAttackBehaviour ? m_currentAttackBehaviour->GetBestEnemy() : nullptr;
}

// Height is left out. The state is written as a number, so reordering UnitState changes what is
// written.
void UnitBehaviour::SimGatherState(IBinarySerialiser& serialiser) const {
    const FixVector3& position = Position();
    serialiser.Serialise(position.x);
    serialiser.Serialise(position.z);
    serialiser.Serialise(Health->HitPoints);
    serialiser.Serialise(static_cast<int>(m_State));
}

void UnitBehaviour::Validate(Lint& lint) const {
    if (m_SpawnAnimTime <= 0)
        lint.Error(*this, "SpawnAnimTime must be above 0");
    if (Owner().Tag() != Tag || !GetComponent<Stonefray::Unit>() || !GetComponent<HealthComponent>() ||
        !GetComponent<TeamComponent>() || !GetComponent<FixedBoxCollider>() || !GetComponent<CardDetailsComponent>())
        lint.Error(*this,
                   "a unit's root needs the tag Unit, and a Unit, health, team, card and box: inherit Battle/Unit");
    for (const IUnitState* state : GetComponentsInChildren<IUnitState>())
        if (std::ranges::find(m_CustomStates, state, &Ref<IUnitState>::Get) == m_CustomStates.end())
            lint.Error(*state, "this state is missing from the unit's CustomStates, so it would never begin");
}

// Asking for the current state does nothing unless forced; forced, the state is left and entered
// again, with all that this sets off.
void UnitBehaviour::ChangeState(UnitState newState, bool forceRestart) {
    if (newState == m_State && !forceRestart)
        return;
    LeaveState();
    EnterState(newState);
}

// An attack that is not idle blocks both a new attack and the march, but not a custom state. With
// keepCurrentIfNothingBetter, a unit that finds nothing to do stays as it is, which is how a queue
// holds.
void UnitBehaviour::PickNewState(const SimulationTick& tick, bool keepCurrentIfNothingBetter) {
    if (BeginCustomState(tick) || (m_currentAttackBehaviour && !m_currentAttackBehaviour->IsIdle()) || BeginAttack())
        return;
    if (!keepCurrentIfNothingBetter)
        ChangeState(March);
}

bool UnitBehaviour::Freeze(bool ignoreResistance, Fixed64 freezeTimeSeconds, Fixed64& actualFrozenTime) {
    actualFrozenTime = 0;
    if (!CanBeAffected())
        return false;
    // A freeze of 4 seconds against a multiplier of 0.5 lasts 2. The caller gets the real time
    // back through actualFrozenTime.
    actualFrozenTime = ignoreResistance
                           ? freezeTimeSeconds
                           : freezeTimeSeconds * GetResistMultiplier(DamageUtils::Type::Ice, CardDetails->Card());
    if (actualFrozenTime > 0)
        ChangeState(Frozen);
    // Set apart from the change of state, which does nothing for a unit that is frozen already.
    // The new time replaces what was left and is not added to it.
    if (m_State == Frozen)
        m_StateTimer = actualFrozenTime;
    return actualFrozenTime > 0;
}

void UnitBehaviour::OnGameEnd(int winningPlayerId) {
    if (Team->OwnerPlayerIndex() != winningPlayerId)
        Health->Kill(&Owner(), DamageUtils::Flags::NoDeathResidual);
    else
        ChangeState(GameOver);
}

void UnitBehaviour::TargetCell(const BoardCell& cell) {
    Unit->m_TargetLane = cell.m_CellX;
    Unit->m_TargetRow = cell.m_CellZ;
}

void UnitBehaviour::InstallHooks() {
    GameManager::Instance()->OnGameStateChanged.Add(this, [this](GameManager::GameState state) {
        if (state > GameManager::GameState::GAME)
            ChangeState(GameOver);
    });
    Health->OnDamaged.Add(this, [this](GameObject*, Fixed64, DamageUtils::Type, DamageUtils::Flags flags) {
        // Damage flagged as DPS still flashes, but makes no sound.
        if (!IsDPS(flags))
            PlaySound(m_TakeDamageSound);
        HurtFlash();
    });
    // A unit cannot be hurt while it drops in.
    Health->CanTakeDamage = [this] { return m_State != Spawning; };
    Health->GetAdjustedDamage = [this](Fixed64 amount, DamageUtils::Type type) {
        return AdjustDamageAmount(amount, type, CardDetails->Card());
    };
    Team->OnTeamChanged.Add(this, &UnitBehaviour::OnTeamChanged);
    Team->CanChangeTeam = [this] { return CanBeAffected(); };
}

void UnitBehaviour::OnTeamChanged() {
    // First, because a custom state that is cut short may still move the unit.
    ChangeState(Null);
    SetRotationForPlayerIndex(Team->OwnerPlayerIndex());
    PaintModel();
    // The old target lay ahead in the former direction. A unit on its way from row 4 to 5 now aims
    // at 4 again, and once there, a direction of -1 sends it to 3.
    Unit->m_TargetRow = Unit->m_CurrentRow;
    Unit->m_TargetPosition = Position();
    // The enemy it was fighting may now be on its own side.
    ForgetAttack();
}

// Guards freezing and changing sides. A thawed unit goes on to March, so one frozen in Score would
// find itself in the end zone and deal its wall damage a second time.
bool UnitBehaviour::CanBeAffected() const {
    return m_State != Spawning && m_State != Score && m_State != Death;
}

void UnitBehaviour::DropLostTarget() {
    const GameObject* enemy = m_BestEnemy;
    if (!enemy)
        return;
    // An enemy without health counts as dead. A blow already under way against a dead one is
    // played out, since the attack is forgotten only when idle.
    if (const auto* health = enemy->GetComponent<HealthComponent>(); !health || health->IsDead()) {
        m_BestEnemy = nullptr;
        if (m_currentAttackBehaviour && m_currentAttackBehaviour->IsIdle())
            ForgetAttack();
    } else if (const auto* team = enemy->GetComponent<TeamComponent>();
               !team || TeamComponent::AreSameTeam(Team, team)) {
        ForgetAttack();
    }
}

void UnitBehaviour::ForgetAttack() {
    m_BestEnemy = nullptr;
    m_currentAttackBehaviour = nullptr;
}

bool UnitBehaviour::BeginCustomState(const SimulationTick& tick) {
    for (IUnitState* state : m_CustomStates) {
        if (state->ShouldBegin(*this, tick)) {
            // Even straight after another custom state, or the same one: each run needs its beginning.
            LeaveState();
            // Set after LeaveState, which calls OnEnd on the custom state that is current until
            // here. EnterState then calls OnBegin on the new one.
            m_CurrentCustomState = state;
            EnterState(CustomState);
            return true;
        }
    }
    return false;
}

bool UnitBehaviour::BeginAttack() {
    for (AttackingSubBehaviour* attack : m_attackingBehaviours) {
        // The search also stores the enemy, so m_BestEnemy ends up null if no attack finds one.
        if (!attack->CanAttack() || !(m_BestEnemy = attack->GetBestEnemy()))
            continue;
        // The first attack that finds an enemy decides, even if it cannot reach it yet.
        if (!attack->Method().IsInRange(*m_BestEnemy) || !attack->Method().CheckTargetStillGood(m_BestEnemy))
            return false;
        m_currentAttackBehaviour = attack;
        // Forced, because a unit whose attack has just ended is still in Combat, and Begin runs on
        // entry. The attack is set before this for the same reason.
        ChangeState(Combat, true);
        return true;
    }
    return false;
}

// Undoes what EnterState set up, however the state ends: a drop that is cut short still puts the
// model in its landed pose, and a thaw gives back its colour.
void UnitBehaviour::LeaveState() {
    if (m_State == Spawning)
        PoseForDropIn(0);
    else if (m_State == March)
        StopRunSound();
    else if (m_State == Frozen)
        SetBaseColour(Color::White());
    else if (m_State == CustomState && m_CurrentCustomState)
        m_CurrentCustomState->OnEnd(*this);
}

void UnitBehaviour::EnterState(UnitState state) {
    // Set first, so whatever is called below already finds the unit in its new state.
    m_State = state;
    switch (state) {
    case Spawning:
        m_StateTimer = m_SpawnAnimTime;
        TriggerAnimation("Idle");
        PoseForDropIn(m_StateTimer);
        UnitControl::Instance()->ShowSpawnEffect(Position().ToVector3(), Team->IsLocalPlayer());
        OnSpawn();
        break;
    case March:
        TriggerAnimation("Run");
        m_RunSoundContext = PlayCue(m_RunSound, Position().ToVector3());
        break;
    case Combat:
        m_currentAttackBehaviour->Begin();
        Unit->m_TargetPosition = Position();
        break;
    case Score: BeginScoreState(); break;
    case Death:
        m_StateTimer = DeathSeconds;
        TriggerAnimation("Death");
        PlaySound(m_DeathSound);
        break;
    case Queuing:
        m_StateTimer = QueueCheckSeconds;
        TriggerAnimation("Idle");
        break;
    case Frozen:
        SetBaseColour(UnitControl::Instance()->m_FrozenColour);
        // Kept in mid-blow, the attack would make PickNewState take the unit for busy after the
        // thaw, and it would march on without fighting.
        m_currentAttackBehaviour = nullptr;
        break;
    case GameOver: TriggerAnimation("Idle"); break;
    case CustomState:
        if (m_CurrentCustomState)
            m_CurrentCustomState->OnBegin(*this);
        break;
    case Null: break;
    }
}

// The damage is dealt once, on entry; the timer merely delays the unit's removal. A wall damage of
// 2 with a multiplier of 1.5 deals 3. A unit that deals none is still reported as having scored.
void UnitBehaviour::BeginScoreState() {
    m_StateTimer = ScoreSeconds;
    ShowScore();
    int amount = Unit->m_WallDamage;
    if (const auto& modifiers = GameManager::FeatureConfig().units; modifiers && amount > 0)
        amount = (amount * modifiers->wall_damage_multiplier).ToInt();
    if (amount > 0)
        GameManager::Instance()->TakeDamage(amount, Team->OwnerPlayerIndex(), Unit->m_CurrentLane);
    Unit->OnScored();
}

void UnitBehaviour::UpdateState(const SimulationTick& tick) {
    switch (m_State) {
    case Spawning:
        // The last step may pass a time below 0; leaving the state then sets the pose for exactly
        // 0.
        PoseForDropIn(m_StateTimer -= tick.m_FixedDeltaTime);
        if (m_StateTimer <= 0)
            PickNewState(tick, false);
        break;
    case March: UpdateMarchState(); break;
    case Combat:
        // The attack may be gone because DropLostTarget forgot it. That and a finished attack end
        // alike, with a new choice, which can pick the same attack again.
        if (!m_currentAttackBehaviour ||
            (m_currentAttackBehaviour->UpdateAttack(tick) && m_currentAttackBehaviour->IsIdle())) {
            ForgetAttack();
            PickNewState(tick, false);
        }
        break;
    case Score:
        if ((m_StateTimer -= tick.m_FixedDeltaTime) <= 0)
            tick.m_Simulation->Destroy(&Owner());
        break;
    case Death: UpdateDeathState(tick); break;
    case Queuing: UpdateQueuingState(tick); break;
    case Frozen:
        // Enemies are looked for on the next update, as for any marching unit.
        if ((m_StateTimer -= tick.m_FixedDeltaTime) <= 0)
            ChangeState(March);
        break;
    case CustomState:
        if (m_CurrentCustomState)
            m_CurrentCustomState->StateUpdate(*this, tick);
        // Asked after the update, so a state that completes in its first tick has still acted
        // once.
        if (!m_CurrentCustomState || m_CurrentCustomState->IsComplete())
            PickNewState(tick, false);
        break;
    case Null:
    case GameOver: break;
    }
}

void UnitBehaviour::UpdateMarchState() {
    Stonefray::Unit& unit = *Unit;
    // A unit without speed neither queues, scores nor changes its cell.
    if (unit.m_MoveSpeed == 0)
        return;
    const BoardCell* target = unit.GetTargetCell();
    // Beyond the board there is nowhere to walk, so it stays where it is.
    if (!target) {
        unit.m_TargetPosition = Position();
        return;
    }

    if (GameManager::Instance()->m_MakeUnitsQueue && !unit.m_IgnoreQueues && ShouldQueueBehind(GetNearestFriendly(1))) {
        unit.m_TargetPosition = Position();
        ChangeState(Queuing);
    } else {
        unit.m_TargetPosition = target->Position();
    }

    // Reached by a unit that has just begun to queue as well, so it can still score or take over
    // its target cell.
    if (!target->Contains(Position()))
        return;
    // Its own end zone is walked through like any other cell.
    if (target->m_Type == BoardCell::Type::EndZone && target->m_OwnerPlayerIndex != Team->OwnerPlayerIndex())
        return ChangeState(Score);
    unit.m_CurrentLane = unit.m_TargetLane;
    unit.m_CurrentRow = unit.m_TargetRow;
    // With direction 1, a unit arriving in row 5 now heads for row 6.
    unit.m_TargetRow += unit.GetDirection();
    // Changes nothing for a unit that is still marching; one that began to queue above marches on
    // towards the new target.
    ChangeState(March);
}

// The way ahead is looked at every 0.3 seconds. While it stays blocked, the unit may begin a
// custom state or an attack, but the true below keeps it from marching.
void UnitBehaviour::UpdateQueuingState(const SimulationTick& tick) {
    if ((m_StateTimer -= tick.m_FixedDeltaTime) > 0)
        return;
    if (!ShouldQueueBehind(GetNearestFriendly(1)))
        return ChangeState(March);
    m_StateTimer = QueueCheckSeconds;
    PickNewState(tick, true);
}

void UnitBehaviour::UpdateDeathState(const SimulationTick& tick) {
    Simulation& sim = *tick.m_Simulation;
    // With an effect, the unit is removed on its first update in Death, and the effect, spawned in
    // its place, outlives it by four seconds.
    if (const GameObject* effect = UnitControl::Instance()->m_DeathEffect) {
        sim.Destroy(sim.Spawn(effect, Position()), DeathEffectSeconds);
        return sim.Destroy(&Owner());
    }
    // The height changes only once the timer has run out, because the second half is not evaluated
    // before that.
    if ((m_StateTimer -= tick.m_FixedDeltaTime) <= 0 &&
        (FixedTransform->m_Position.y -= tick.m_FixedDeltaTime) < BuriedHeight)
        sim.Destroy(&Owner());
}

void UnitBehaviour::Move(const SimulationTick& tick) {
    const bool walks =
        m_State == March || (m_State == CustomState && m_CurrentCustomState && m_CurrentCustomState->AllowMovement());
    // Every state that does not walk sets the speed to 0, so m_CurrentMoveSpeed shows whether the
    // unit moved in this tick.
    m_CurrentMoveSpeed = walks && !GlobalConfig::Instance()->m_DebugParams->PauseUnits
                             ? m_statModifiers->GetModifiedSpeed(Unit->m_MoveSpeed)
                             : 0;
    // At speed 3, a tick of 0.1 seconds covers at most 0.3 units.
    if (m_CurrentMoveSpeed > 0)
        FixedTransform->m_Position =
            FixVector3::MoveTowards(Position(), Unit->m_TargetPosition, tick.m_FixedDeltaTime * m_CurrentMoveSpeed);
}

} // namespace Stonefray
