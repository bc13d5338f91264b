#pragma once

#include "battle/sim/CardDetailsComponent.h"
#include "battle/sim/board/FixedCollider.h"
#include "battle/sim/look/Look.h"
#include "battle/units/combat/HealthComponent.h"
#include "battle/units/combat/TeamComponent.h"

namespace Stonefray {

class UnitBehaviour;

/// A unit card on the board: where it is, where it is going, and its parts. UnitBehaviour makes its decisions.
class Unit : public Component {
public:
    static inline thread_local Event<Unit&> OnUnitScored;

    Ref<Stonefray::FixedTransform> FixedTransform;
    Ref<HealthComponent> Health;
    Ref<TeamComponent> Team;
    Ref<CardDetailsComponent> CardDetails;
    Ref<Stonefray::UnitBehaviour> UnitBehaviour;
    Ref<FixedBoxCollider> FixedCollider;

    /// The cell that it is in or leaving, and the one that it walks to.
    int m_CurrentLane = -1, m_CurrentRow = -1;
    int m_TargetLane = 0, m_TargetRow = 0;
    FixVector3 m_TargetPosition;
    /// The seconds that it has left to live; 0 for no limit.
    Fixed64 m_Duration;
    Fixed64 m_MoveSpeed;
    int m_WallDamage = 1;
    bool m_IgnoreQueues = false;
    float m_HealthBarHeight = 2;

    /// Right after it is spawned.
    void Init(int x, int z, int ownerPlayerIndex, const Deck::Card& card);
    void OnScored() { OnUnitScored(*this); }
    void AddHealthBar();

    /// Both are 0 before Init.
    int CardId() const { return CardDetails ? CardDetails->Id() : 0; }
    int CardLevel() const { return CardDetails ? CardDetails->Level() : 0; }
    /// Both are none off the board.
    BoardCell* GetCell() const;
    BoardCell* GetTargetCell() const;
    int GetDirection() const { return Team->GetDirection(); }
    /// Of its first attack; 0 without one, or without a cooldown.
    Fixed64 DamagePerSecond() const;

    Ref<Look> m_HealthBar;

    DESCRIBE(Unit, Component, m_Duration, m_MoveSpeed, m_WallDamage, m_HealthBarHeight);
};

} // namespace Stonefray
