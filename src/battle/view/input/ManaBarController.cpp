/*
 * Shows the local player's mana as bars and a number, which Update polls, while the selected
 * card's cost arrives by event and waits in m_spendAmount. The three bars are divided by the same
 * maximum, so their lengths can be compared. The boost display polls just until there is a local
 * player, then subscribes to that player and changes its label on the event alone.
 */
#include "battle/view/input/ManaBarController.h"

#include "battle/sim/GameManager.h"
#include "battle/sim/Player.h"
#include "battle/view/input/BaseDeployButton.h"
#include "data/cards/CardDetails.h"
#include "data/cards/Deck.h"
#include "engine/ui/Label.h"
#include "foundation/SceneObjects.h"
#include "ui/widgets/ProgressBars.h"
#include "ui/widgets/Widgets.h"

namespace Stonefray {

void ManaBarController::OnEnable() {
    SetLocalisationTerm(MaxManaText, "GAME_HUD_MAX_MANA", GameManager::Instance()->MaxMana.ToInt());
    UserCommandSelectCard::OnCardSlotSelected.Add(this, &ManaBarController::OnCardSelected);
}

// Selections made while the bar is disabled go unheard, so m_spendAmount keeps its value until the
// next one after that.
void ManaBarController::OnDisable() {
    UserCommandSelectCard::OnCardSlotSelected.RemoveAll(this);
}

void ManaBarController::Update() {
    constexpr float NearlyFull = 0.1f;
    const Ref<Player> player = Player::GetLocalPlayer();
    if (!player)
        return;
    const float mana = player->Mana().ToFloat();
    const float max = GameManager::Instance()->MaxMana.ToFloat();
    FillingArea->SetFill(mana / max);
    FilledArea->SetFill(static_cast<float>(player->DisplayManaInt()) / max);
    SpendIndicator->SetFill(static_cast<float>(m_spendAmount) / max);
    SetRawText(CurrentManaText, std::to_string(player->DisplayManaInt()));
    // Counts as full slightly early: with a maximum of 10, from about 9.9 on.
    ActivateSceneObjects(FullManaEnableObjects, mana >= max - NearlyFull);
}

void ManaBarController::OnCardSelected(int playerIndex, UserCommandSelectCard::SelectedCard card) {
    if (!BaseDeployButton::IsLocal(playerIndex))
        return;
    const Deck::Card* selected = BaseDeployButton::CardInSlot(card.m_CardSlot);
    // Without a card in the slot the cost is 0, which empties the spend bar.
    m_spendAmount = selected ? selected->Details()->ManaCost() : 0;
}

void PlayerManaBoostDisplay::Start() {
    m_Text->SetEnabled(false);
}

void PlayerManaBoostDisplay::Update() {
    if (const Ref<Player> player = Player::GetLocalPlayer()) {
        player->OnManaBoostMultiplierChanged.Add(this, &PlayerManaBoostDisplay::OnManaBoostChanged);
        // Ends the polling, so the handler isn't added again in the next frame.
        SetEnabled(false);
    }
}

void PlayerManaBoostDisplay::OnManaBoostChanged(int activeBlockCount, Fixed64 multiplierValue) {
    m_Text->SetEnabled(activeBlockCount > 0);
    m_Text->SetText(
        fmt::format(R"({}x<sprite name="ManaBlock"> {}% Mana Boost)", activeBlockCount, multiplierValue.ToInt()));
}

} // namespace Stonefray
