#pragma once

#include "battle/sim/board/GameBoard.h"
#include "battle/units/CardBehaviour.h"
#include "battle/units/combat/DamageUtils.h"

namespace Stonefray {

/// Burns everything in the row on which it was dropped, for a while.
class RowLaserBehaviour : public CardBehaviour {
public:
    /// It parks its own object here, so that it stands in no cell. Its look must reach back by as much.
    static constexpr int ParkingX = -100;

    void SimStart(const SimulationTick& tick) override;
    void SimUpdate(const SimulationTick& tick) override;
    void SimGatherState(IBinarySerialiser& serialiser) const override;

private:
    std::string DurationStat = "duration", DamageStat = "attack";
    DamageUtils::Type DamageType = DamageUtils::Type::Generic;
    DamageUtils::Flags DamageFlags = DamageUtils::Flags::Default;

    Fixed64 m_Timer, m_DamagePerSecond;
    GameBoard::CellCoord m_Cell;

    DESCRIBE(RowLaserBehaviour, CardBehaviour, DurationStat, DamageStat, DamageType, DamageFlags);
};

} // namespace Stonefray
