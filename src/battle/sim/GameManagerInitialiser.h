#pragma once

#include "battle/sim/BattleSetup.h"
#include "engine/core/GameObject.h"

namespace Stonefray {

/// Carries a battle's setup across the scene change into the battle, where the conductor takes it.
class GameManagerInitialiser : public Component {
public:
    BattleSetup Setup;

    /// What a battle scene plays when it was opened without a carrier. The layer that knows the local player names
    /// it once for the process; until then such a battle is given an empty setup, which the conductor refuses.
    using AloneSetup = BattleSetup (*)();
    static void SetSetupWhenAlone(AloneSetup make) { s_SetupWhenAlone = make; }
    /// The carrier's setup, which it gives up along with itself, or else the one for a scene opened alone.
    static BattleSetup Take();

    /// Replaces any earlier carrier.
    static GameManagerInitialiser& Create(BattleSetup setup);
    static GameManagerInitialiser* Get();
    void Destroy() { DestroyImmediate(&Owner()); }

    void Awake() override;

private:
    static inline AloneSetup s_SetupWhenAlone = nullptr;

    DESCRIBE(GameManagerInitialiser, Component);
};

} // namespace Stonefray
