#include "battle/sim/commands/InstantCommands.h"

#include "battle/sim/Player.h"

namespace Stonefray {

void UserCommandChargeMana::Execute() const {
    if (const Ref<Player> player = Player::GetPlayerForPlayerIndex(m_PlayerIndex))
        player->ChargeMana(m_Amount);
}

void UserCommandChargeMana::OnDiscarded() const {
    if (const Ref<Player> player = Player::GetPlayerForPlayerIndex(m_PlayerIndex))
        player->RefundMana(m_Amount);
}

void UserCommandChargeMana::OnTurn() const {
    if (const Ref<Player> player = Player::GetPlayerForPlayerIndex(m_PlayerIndex))
        player->ChargeTurnMana(m_Amount);
}

void UserCommandChargeBlockTime::Execute() const {
    if (const Ref<Player> player = Player::GetPlayerForPlayerIndex(m_PlayerIndex))
        player->ChargeBlockTime(m_BlockTimeMS / 1000);
}

void UserCommandChargeBlockTime::OnDiscarded() const {
    if (const Ref<Player> player = Player::GetPlayerForPlayerIndex(m_PlayerIndex))
        player->CreditBlockTime(m_BlockTimeMS / 1000);
}

void UserCommandDrawUnitCard::Execute() const {
    Player& player = *Player::GetPlayerForPlayerIndex(m_PlayerIndex);
    if (!player.CurrentHand)
        throw CommandRefused("The player has no hand");
    const Deck::Card* drawn = player.CurrentHand->DrawUnitCard(m_CardSlot, player.CardRandomSource());
    OnExecuted(m_PlayerIndex, drawn, player.CurrentHand->GetNextUnitCard(), m_CardSlot);
}

void UserCommandDrawBlockCard::Execute() const {
    Player& player = *Player::GetPlayerForPlayerIndex(m_PlayerIndex);
    player.GenerateBlockLayout();
    OnExecuted(m_PlayerIndex, *player.CurrentBlockLayout);
}

} // namespace Stonefray
