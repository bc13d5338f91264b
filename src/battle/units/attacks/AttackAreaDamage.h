#pragma once

#include "battle/units/attacks/IUnitAttackMethod.h"

namespace Stonefray {

/// A sweep that hits every enemy in a band of the row ahead, and in the cells where the unit stands.
class AttackAreaDamage : public IUnitAttackMethod {
public:
    void Init(UnitBehaviour& unit) override;
    GameObject* GetBestEnemy() override;
    bool PerformAttack(GameObject* target, const SimulationTick& tick) override;
    void Validate(Lint& lint) const override;

private:
    bool CanAttackLane(int currentLane, int attackLane) const override;
    int LanesEachSide() const { return (m_WidthInCells - 1) / 2; }
    BoardCell* CellAhead(int laneOffset) const;
    const std::vector<HealthComponent*>& GetTargetsInArea();
    void AddTargetsIn(const BoardCell* cell);

    int m_WidthInCells = 1;
    DamageUtils::Type m_DamageType = DamageUtils::Type::Generic;
    DamageUtils::Flags DamageFlags = DamageUtils::Flags::Default;

    /// Refilled by each search, and kept only for its memory.
    std::vector<HealthComponent*> m_Targets;

    DESCRIBE(AttackAreaDamage, IUnitAttackMethod, m_WidthInCells, m_DamageType, DamageFlags);
};

} // namespace Stonefray
