#pragma once

#include "battle/sim/features/IGameFeature.h"

namespace Stonefray {

/// The match feature that stands for the badges over the HUD. It keeps the base's rule, which does nothing, so that a
/// mode can carry it without changing how the match plays.
class GameBadges : public IGameFeature {
public:
    DESCRIBE(GameBadges, IGameFeature);
};

} // namespace Stonefray
