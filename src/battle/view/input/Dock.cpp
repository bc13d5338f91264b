#include "battle/view/input/Dock.h"

#include "battle/ai/PlayerAI.h"
#include "battle/sim/Hand.h"
#include "battle/sim/Player.h"
#include "battle/view/input/BlockButton.h"
#include "battle/view/input/BlockPlaceIndictor.h"
#include "battle/view/input/UnitButton.h"
#include "battle/view/input/UnitPlaceIndictor.h"

namespace Stonefray {

void Dock::Awake() {
    // A cell that a tutorial forced in an earlier match and that no placement used must not move one in this match;
    // the indicators themselves may never have woken to clear it.
    UnitPlaceIndictor::ClearForcedCell();
    BlockPlaceIndictor::ClearForcedCell();
    s_Instance = this;
    GameManager::Instance()->OnPlayersReady.Add(this, [this] {
        PopulateUI();
        // A refused card goes back into the hand that is shown.
        if (const Ref<Player> local = Player::GetLocalPlayer())
            local->OnBooksRestored.Add(this, &Dock::PopulateUI);
    });
    PlayerAI::OnPutHandToUI.Add(this, &Dock::PopulateUI);
    GameManager::Instance()->OnGameStateChanged.Add(this, &Dock::OnGameStateChanged);
}

void Dock::PopulateUI() {
    // A match of two computers, such as one replayed to check its result, has nobody's hand to show.
    const Ref<Player> local = Player::GetLocalPlayer();
    if (!local)
        return;
    const Player& player = *local;
    for (int slot = 0; slot < std::ssize(m_UnitButtons); ++slot)
        m_UnitButtons[slot]->Configure(BaseDeployButton::CardInSlot(slot));
    m_NextUnitButton->Configure(player.CurrentHand ? player.CurrentHand->GetNextUnitCard() : nullptr);
    if (player.CurrentBlockLayout)
        BlockButton::RefreshBlockPreview(player.PlayerIndex(), *player.CurrentBlockLayout);
}

BaseDeployButton* Dock::ButtonForSlot(int slot) const {
    if (slot == BaseDeployButton::BrickCardSlot)
        return m_BlockButton;
    return slot >= 0 && slot < std::ssize(m_UnitButtons) ? m_UnitButtons[slot].Get() : nullptr;
}

void Dock::OnGameStateChanged(GameManager::GameState state) {
    if (state != GameManager::GameState::GAME_OVER_SEQUENCE)
        return;
    for (UnitButton* button : m_UnitButtons)
        button->SetForceUnavailable(true);
    // Takes the shading off the board. The match is over, so this is no command.
    UserCommandSelectCard::OnCardSlotSelected(BaseDeployButton::PlayerIndex(), {});
    OnGameOver();
}

} // namespace Stonefray
