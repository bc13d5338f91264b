#pragma once

#include "battle/sim/BattleSetup.h"
#include "engine/core/GameObject.h"

namespace Stonefray {

/// Carries a battle's setup across the scene change into the battle, where the conductor takes it.
class GameManagerInitialiser : public Component {
public:
    BattleSetup Setup;

    /// Replaces any earlier carrier.
    static GameManagerInitialiser& Create(BattleSetup setup);
    static GameManagerInitialiser* Get();
    void Destroy() { DestroyImmediate(&Owner()); }

    void Awake() override;

    DESCRIBE(GameManagerInitialiser, Component);
};

} // namespace Stonefray
