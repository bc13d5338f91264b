#pragma once

#include "data/cards/Deck.h"
#include "engine/core/GameObject.h"

namespace Stonefray {

class Player;

/// Says, over a dragged preview, what is still lacking before it can be placed. Once nothing is, the label beside it
/// stays empty for the rest of the drag.
class ShortfallLabel : public Component {
public:
    void Update() override;
    virtual bool CanAfford() const = 0;

protected:
    void Begin(Player* player);
    virtual std::string Shortfall() const = 0;

    Ref<Player> m_Player;

private:
    void Show();

    bool m_IsLacking = false;
    bool m_CouldAfford = false;

    DESCRIBE(ShortfallLabel, Component);
};

/// "3/4": the player's mana and the card's cost.
class CostIndicator : public ShortfallLabel {
public:
    void Init(Player* player, const Deck::Card& unitData);
    bool CanAfford() const override;

private:
    std::string Shortfall() const override;

    int m_Cost = 0;

    DESCRIBE(CostIndicator, ShortfallLabel);
};

/// "3sec": the wait for the next formation.
class BlockTimeToCastIndicator : public ShortfallLabel {
public:
    void Init(Player* player) { Begin(player); }
    bool CanAfford() const override;

private:
    std::string Shortfall() const override;

    DESCRIBE(BlockTimeToCastIndicator, ShortfallLabel);
};

} // namespace Stonefray
