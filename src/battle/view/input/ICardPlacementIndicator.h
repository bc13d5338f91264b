#pragma once

#include "battle/units/blocks/BlockLayout.h"
#include "data/cards/Deck.h"
#include "engine/core/GameObject.h"

namespace Stonefray {

class Player;

/// The preview that follows the finger over the board while a card of the dock is dragged.
class ICardPlacementIndicator : public Component {
public:
    /// Shows it. A formation has no card.
    virtual void Init(Vector2 atScreenPos, Player& forPlayer, const Deck::Card* forCard, int fromCardSlot) = 0;
    virtual void SetBlockData(const BlockLayout::Cells& data) {}
    virtual void UpdatePosition(Vector2 screenPos) = 0;
    /// Tries to place what it shows where it stands, and hides it either way.
    virtual bool Place() = 0;
    virtual void Cancel() = 0;

protected:
    static constexpr int NotForced = -1;

    /// A forced lane or row takes the place of the chosen one, once.
    static int TakeForced(int& forced, int chosen) {
        return forced == NotForced ? chosen : std::exchange(forced, NotForced);
    }

    /// From the finger to the preview, in fractions of the screen.
    Vector3 m_Offset{0};
    Ref<Player> m_Player;

    DESCRIBE(ICardPlacementIndicator, Component, m_Offset);
};

} // namespace Stonefray
