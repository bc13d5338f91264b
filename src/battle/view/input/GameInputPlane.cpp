/*
 * Remembers the slot that the local player selected last and, when a press lands on the board,
 * makes that slot's button start its drag there. The selection arrives by event, so OnCardSelected
 * just stores the slot and Update reads it when the pointer is pressed. A press beside the board
 * changes nothing here.
 */
#include "battle/view/input/GameInputPlane.h"

#include "battle/sim/board/GameBoard.h"
#include "battle/view/input/BaseDeployButton.h"
#include "battle/view/input/BoardPointing.h"
#include "battle/view/input/Dock.h"
#include "engine/input/Input.h"

namespace Stonefray {

bool GameInputPlane::IsScreenPositionOnBoard(Vector2 screenPosition) {
    const std::optional<Vector3> point = BoardPointing::PointUnder(screenPosition);
    return point && GameBoard::Instance()->IsPositionOnBoard(FixVector3::FromVector3(*point),
                                                             GameBoard::PositionOnBoardOptions::Vertically);
}

void GameInputPlane::Awake() {
    UserCommandSelectCard::OnCardSlotSelected.Add(this, &GameInputPlane::OnCardSelected);
}

void GameInputPlane::Update() {
    // Outside play the selection is dropped in every frame, so a card selected earlier can't be
    // dragged by a later press.
    if (!GameManager::Instance()->IsGamePlaying())
        m_SelectedCardSlot = UserCommandSelectCard::NoCard;
    if (!Input::PointerPressed())
        return;
    BaseDeployButton* button = Dock::Instance()->ButtonForSlot(m_SelectedCardSlot);
    if (button && IsScreenPositionOnBoard(Input::PointerPosition()))
        button->SnapDragToScreenPos();
}

void GameInputPlane::OnCardSelected(int playerIndex, UserCommandSelectCard::SelectedCard card) {
    if (BaseDeployButton::IsLocal(playerIndex))
        m_SelectedCardSlot = card.m_CardSlot;
}

void DeselectAllCards::UI_DeselectAllCards() {
    BaseDeployButton::SelectButton(BaseDeployButton::PlayerIndex(), nullptr);
}

} // namespace Stonefray
