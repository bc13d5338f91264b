#include "battle/sim/commands/InstantCommands.h"

#include "battle/sim/Hand.h"
#include "battle/sim/Player.h"
#include "data/cards/Deck.h"

#include <fmt/format.h>

namespace Stonefray {

void UserCommandChargeMana::Execute() const {
    if (const Ref<Player> player = Player::GetPlayerForPlayerIndex(m_PlayerIndex))
        player->ChargeMana(m_Amount);
}

void UserCommandChargeMana::OnDiscarded() const {
    if (const Ref<Player> player = Player::GetPlayerForPlayerIndex(m_PlayerIndex))
        player->RefundMana(m_Amount);
}

namespace {

/// The side that a command names, which the sender's check has already made its own; throws if there is none.
Player& CommandPlayer(int playerIndex) {
    const Ref<Player> player = Player::GetPlayerForPlayerIndex(playerIndex);
    if (!player)
        throw CommandRefused(fmt::format("There is no player {}", playerIndex));
    return *player;
}

/// The wire's width is no bound on a command that this device's own script or tools make.
void CheckHandSlot(int slot) {
    if (slot < 0 || slot >= Hand::NumUnitCards())
        throw CommandRefused(fmt::format("The hand has no slot {}", slot));
}

} // namespace

// The spawn has charged the turn reckoning already; this charge keeps only the immediate books.
void UserCommandChargeMana::OnTurn() const {
    CommandPlayer(m_PlayerIndex);
}

// The formation's first block has charged the turn reckoning already.
void UserCommandChargeBlockTime::OnTurn() const {
    CommandPlayer(m_PlayerIndex);
}

void UserCommandChargeBlockTime::Execute() const {
    if (const Ref<Player> player = Player::GetPlayerForPlayerIndex(m_PlayerIndex))
        player->ChargeBlockTime(m_BlockTimeMS / 1000);
}

void UserCommandChargeBlockTime::OnDiscarded() const {
    if (const Ref<Player> player = Player::GetPlayerForPlayerIndex(m_PlayerIndex))
        player->CreditBlockTime(m_BlockTimeMS / 1000);
}

void UserCommandDrawUnitCard::OnTurn() const {
    CheckHandSlot(m_CardSlot);
    Player& player = CommandPlayer(m_PlayerIndex);
    if (!player.TurnHand)
        throw CommandRefused("The player has no hand");
    // Only a card that has been played makes room for the next: no free look further into the deck.
    if (!m_IsScripted && !player.TakeSpentTurnSlot(m_CardSlot))
        throw CommandRefused(fmt::format("Slot {} of player {} has not been played", m_CardSlot, m_PlayerIndex));
    player.DrawTurnCard(m_CardSlot);
}

void UserCommandDrawUnitCard::Execute() const {
    CheckHandSlot(m_CardSlot);
    Player& player = CommandPlayer(m_PlayerIndex);
    if (!player.CurrentHand)
        throw CommandRefused("The player has no hand");
    const Deck::Card* drawn = player.CurrentHand->DrawUnitCard(m_CardSlot, player.CardRandomSource());
    OnExecuted(m_PlayerIndex, drawn, player.CurrentHand->GetNextUnitCard(), m_CardSlot);
}

void UserCommandDrawBlockCard::OnTurn() const {
    CommandPlayer(m_PlayerIndex).CloseTurnFormation();
}

void UserCommandDrawBlockCard::Execute() const {
    Player& player = CommandPlayer(m_PlayerIndex);
    player.GenerateBlockLayout();
    OnExecuted(m_PlayerIndex, *player.CurrentBlockLayout);
}

} // namespace Stonefray
