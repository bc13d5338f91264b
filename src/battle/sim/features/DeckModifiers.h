#pragma once

#include "battle/sim/features/IGameFeature.h"

namespace Stonefray {

class Player;

/// Applies the game mode's deck rules to each player: a fixed list of cards, even levels, or both.
class DeckModifiers : public IGameFeature {
public:
    void Init(Simulation& sim) override;

private:
    void OnPlayerAdded(Player& player);

    DESCRIBE(DeckModifiers, IGameFeature);
};

} // namespace Stonefray
