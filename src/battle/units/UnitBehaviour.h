#pragma once

#include "battle/units/Unit.h"

namespace Stonefray {

/// The simulated part of a unit.
class UnitBehaviour : public SimBehaviour {
public:
    /// The loser's units fall.
    void OnGameEnd(int winningPlayerId) {
        if (const Unit* unit = GetComponent<Unit>(); unit && unit->Team->OwnerPlayerIndex() != winningPlayerId)
            unit->Health->Kill(&Owner(), DamageUtils::Flags::NoDeathResidual);
    }

    DESCRIBE(UnitBehaviour, SimBehaviour);
};

} // namespace Stonefray
