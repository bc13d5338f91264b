#pragma once

#include "battle/sim/commands/InstantCommands.h"
#include "engine/core/GameObject.h"

namespace Stonefray {

/// The second way to play a card: once it is selected, a touch on the board starts its drag right there.
class GameInputPlane : public Component {
public:
    /// Only the rows count, so a touch beside the board goes to the outer lane.
    static bool IsScreenPositionOnBoard(Vector2 screenPosition);

    void Awake() override;
    void Update() override;

private:
    void OnCardSelected(int playerIndex, UserCommandSelectCard::SelectedCard card);

    int m_SelectedCardSlot = UserCommandSelectCard::NoCard;

    DESCRIBE(GameInputPlane, Component);
};

class DeselectAllCards : public Component {
public:
    void UI_DeselectAllCards();

    DESCRIBE(DeselectAllCards, Component, UI_DeselectAllCards);
};

} // namespace Stonefray
