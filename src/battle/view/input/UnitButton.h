#pragma once

#include "battle/view/input/BaseDeployButton.h"
#include "data/cards/Deck.h"

#include <optional>

namespace Stonefray {

class CardBorderSetter;
class Label;
class Sprite;

/// A slot of the hand, or the card that comes next.
class UnitButton : public BaseDeployButton {
public:
    static Sprite* SpriteForCard(int cardId);

    void Awake() override;

    /// No card hides it.
    void Configure(const Deck::Card* card);
    const std::optional<Deck::Card>& DeckCard() const { return m_DeckCard; }
    /// 0 while the slot holds no card.
    int DealtCardId() const { return m_DeckCard ? m_DeckCard->CardId() : 0; }
    int DealtCardLevel() const { return m_DeckCard ? m_DeckCard->Level() : 0; }
    /// From now on it keeps the card that it shows.
    void IgnoreDraws() { UserCommandDrawUnitCard::OnExecuted.RemoveAll(this); }

    float GetReadyFraction() const override;
    bool CanAffordToUse() const override;

private:
    ICardPlacementIndicator& BeginPlacement(Player& player) override;
    void OnUnitCardDrawn(int playerIndex, const Deck::Card* drawnCard, const Deck::Card* nextCard, int cardSlot);

    std::vector<Ref<Image>> CardImages;
    Ref<Label> m_CostDisplay;
    Ref<CardBorderSetter> m_BorderSetter;
    /// What is seen behind the portrait, by rarity.
    Ref<CardBorderSetter> m_BackSetter;
    Ref<Image> SelectedImage;
    Ref<Sprite> SpellSelectedSprite, UnitSelectedSprite;

    std::optional<Deck::Card> m_DeckCard;

    DESCRIBE(UnitButton, BaseDeployButton, CardImages, m_CostDisplay, m_BorderSetter, m_BackSetter, SelectedImage,
             SpellSelectedSprite, UnitSelectedSprite, DealtCardId, DealtCardLevel);
};

} // namespace Stonefray
