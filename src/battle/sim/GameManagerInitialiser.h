#pragma once

#include "engine/core/GameObject.h"

namespace Stonefray {

class MatchInstance;

/// Carries a match across the scene change into the battle, where the conductor takes it.
class GameManagerInitialiser : public Component {
public:
    std::shared_ptr<MatchInstance> Match;

    /// Replaces any earlier carrier.
    static GameManagerInitialiser& Create(std::shared_ptr<MatchInstance> match);
    static GameManagerInitialiser* Get();
    void Destroy() { DestroyImmediate(&Owner()); }

    void Awake() override;

    DESCRIBE(GameManagerInitialiser, Component);
};

} // namespace Stonefray
