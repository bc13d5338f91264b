#pragma once

// The three ways in which spells, blasts and puddles hurt. The attacker is always the effect's own object, so its side
// and the damage flags decide who is spared.

#include "battle/units/CardBehaviour.h"
#include "battle/units/combat/DamageBlackboard.h"
#include "battle/units/combat/HealthComponent.h"
#include "battle/units/effects/AreaOfEffectHelper.h"

namespace Stonefray {

/// Hurts everything in a shape of cells once, in its first frame.
class DamageAreaOfEffect : public CardBehaviour {
public:
    enum class Shape { Rectangle, Cross };
    DESCRIBE_NESTED_ENUM(Shape, Rectangle, Cross);

    void SimStart(const SimulationTick& tick) override;
    void SimUpdate(const SimulationTick& tick) override;
    void SimGatherState(IBinarySerialiser& serialiser) const override;

    GameBoard::Cells GetAffectedCells(const FixVector3& position) const;

private:
    void DoDamage(const FixVector3& position) const;

    Shape m_Shape = Shape::Rectangle;
    /// An even size counts as the next odd one.
    int m_WidthInCells = 1, m_DepthInCells = 1;
    std::string AttackStat = "attack";
    DamageUtils::Type DamageType = DamageUtils::Type::Generic;
    DamageUtils::Flags DamageFlags = DamageUtils::Flags::Default;

    Fixed64 m_Damage;

    DESCRIBE(DamageAreaOfEffect, CardBehaviour, m_Shape, m_WidthInCells, m_DepthInCells, AttackStat, DamageType,
             DamageFlags);
};

/// Hurts whatever shares a cell with its collider, each target once.
class DamageOnContact : public CardBehaviour {
public:
    void SimAwake() override { FixedCollider = GetComponent<IFixedCollider>(); }
    void SimUpdate(const SimulationTick& tick) override;
    void SimGatherState(IBinarySerialiser& serialiser) const override;

    /// From now on, the two together hurt each target once.
    void CopyFrom(const DamageOnContact& other) { Blackboard = other.Blackboard; }

private:
    void OnContact(const GameObject& other);

    DamageUtils::Type m_DamageType = DamageUtils::Type::Generic;
    DamageUtils::Flags DamageFlags = DamageUtils::Flags::Default;

    Ref<IFixedCollider> FixedCollider;
    std::shared_ptr<DamageBlackboard> Blackboard = std::make_shared<DamageBlackboard>();

    DESCRIBE(DamageOnContact, CardBehaviour, m_DamageType, DamageFlags);
};

/// Hurts everything in a square of cells, a little every frame. If that includes blocks it needs IgnoreDamageAdjust,
/// or each frame counts as a whole hit in the modes where blocks break after a number of hits.
class AreaDamagePerSecond : public CardBehaviour {
public:
    std::string SimName() const override { return Owner().Name() + "|MovingAreaDamagePerSecond"; }
    void SimStart(const SimulationTick& tick) override;
    void SimUpdate(const SimulationTick& tick) override;
    void SimGatherState(IBinarySerialiser& serialiser) const override;

private:
    int m_Radius = 0;
    /// Otherwise the square stays where the object started.
    bool m_AllowMoving = false;
    std::string AttackStat = "attack";
    DamageUtils::Type m_DamageType = DamageUtils::Type::Generic;
    DamageUtils::Flags DamageFlags = DamageUtils::Flags::Default;

    Fixed64 m_DamagePerSecond;
    FixVector3 m_StartPosition;
    AreaOfEffectHelper<HealthComponent> m_affectedObjects;

    DESCRIBE(AreaDamagePerSecond, CardBehaviour, m_Radius, m_AllowMoving, AttackStat, m_DamageType, DamageFlags);
};

} // namespace Stonefray
