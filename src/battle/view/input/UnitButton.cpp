/*
 * Fills a card button and keeps it current as cards are drawn. Awake subscribes to executed draws;
 * OnUnitCardDrawn then gives the drawn card to the button of its slot and the following card to
 * the one at NextUnitCardSlot, both through Configure. The mana queries and BeginPlacement work
 * from the m_DeckCard that Configure stored.
 */
#include "battle/view/input/UnitButton.h"

#include "battle/sim/Player.h"
#include "battle/view/input/GameInputManager.h"
#include "battle/view/input/NextCardAnimator.h"
#include "battle/view/input/UnitPlaceIndictor.h"
#include "data/GlobalConfig.h"
#include "data/cards/CardDetails.h"
#include "data/cards/CardSkins.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/widgets/CardBorderSetter.h"
#include "ui/widgets/Widgets.h"

namespace Stonefray {

// Needs a local player, whose chosen skin comes first; with no skin, or none with an image, the
// card's own picture is used.
Sprite* UnitButton::SpriteForCard(int cardId) {
    const CardSkinAsset* skin = CardSkinAsset::LoadCardSkin(cardId, Player::GetLocalPlayer()->GetCardSkin(cardId));
    return skin && skin->CardImage ? skin->CardImage.Get()
                                   : GlobalConfig::Instance()->GetAnyCardDetails(cardId)->Card();
}

void UnitButton::Awake() {
    BaseDeployButton::Awake();
    UserCommandDrawUnitCard::OnExecuted.Add(this, &UnitButton::OnUnitCardDrawn);
}

void UnitButton::Configure(const Deck::Card* card) {
    Owner().SetActive(card != nullptr);
    if (!card)
        return;
    m_DeckCard = *card;
    const CardDetails& details = *card->Details();
    SetRawText(m_CostDisplay, std::to_string(details.ManaCost()));
    for (Image* image : CardImages)
        SetSprite(image, SpriteForCard(details.Id()));
    for (CardBorderSetter* setter : {m_BorderSetter, m_BackSetter})
        if (setter)
            setter->SetRarity(static_cast<int>(details.Rarity()));
    SetSprite(SelectedImage,
              details.CardType() == CardDetails::CardTypeMagic ? SpellSelectedSprite : UnitSelectedSprite);
    OnButtonConfigChanged();
}

// This is the share of the cost still missing, not the share reached: with a cost of 4, 3 mana
// gives 0.25 and 4 gives 0. It is also 0 without a player or card, with input disabled, or for a
// free card, which keeps the division from meeting a zero.
float UnitButton::GetReadyFraction() const {
    const Ref<Player> player = Player::GetLocalPlayer();
    const int cost = m_DeckCard ? m_DeckCard->Details()->ManaCost() : 0;
    if (!player || m_DisableInput || cost <= 0)
        return 0;
    return Clamp01(1 - player->Mana().ToFloat() / static_cast<float>(cost));
}

// Compares the displayed whole mana, where GetReadyFraction uses the exact amount.
bool UnitButton::CanAffordToUse() const {
    const Ref<Player> player = Player::GetLocalPlayer();
    return !m_DisableInput && m_DeckCard && player && player->DisplayManaInt() >= m_DeckCard->Details()->ManaCost();
}

// The button must hold a card, since value() throws on an empty one. The preview is
// GameInputManager's, and Init replaces what it showed before.
ICardPlacementIndicator& UnitButton::BeginPlacement(Player& player) {
    UnitPlaceIndictor& preview = *GameInputManager::Instance()->UnitPlaceIndicator;
    preview.Init(Input::PointerPosition(), player, &m_DeckCard.value(), m_CardSlot);
    return preview;
}

void UnitButton::OnUnitCardDrawn(int playerIndex, const Deck::Card* drawnCard, const Deck::Card* nextCard,
                                 int cardSlot) {
    if (!IsLocal(playerIndex))
        return;
    if (m_CardSlot == NextUnitCardSlot) {
        Configure(nextCard);
        if (AnimateInNextCard)
            AnimInNextCard(Owner());
    } else if (m_CardSlot == cardSlot) {
        OnUsed();
        Configure(drawnCard);
        // Has to follow Configure, which activates this button, because BeginAnimation hides it
        // again until the copy lands.
        if (auto* flight = GetComponentInParent<NextCardAnimator>(); flight && drawnCard)
            flight->BeginAnimation(*drawnCard, *this);
    }
}

} // namespace Stonefray
