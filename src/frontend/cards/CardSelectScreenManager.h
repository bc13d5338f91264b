#pragma once

#include "data/cards/Deck.h"
#include "engine/core/GameObject.h"

namespace Stonefray {

class Canvas;
class ScalePunchChildren;
class ScrollView;
class Sprite;
class StonefrayUser;

enum class ShowCardFilterType { TroopsAndMagic, Bricks };
DESCRIBE_ENUM(ShowCardFilterType, TroopsAndMagic, Bricks);

/// A deck as two rows of slots, in which 0 is an empty one.
struct EditableDeck {
    static constexpr size_t UnitSlots = 8;
    static constexpr size_t BrickSlots = 3;

    /// The empty slots come last. A card that the tables do not have is left out.
    static EditableDeck CreateFromDeck(const Deck& deck);

    /// Into the row of the card's kind.
    void SetCard(int cardId, int slotIndex);
    /// As the backend stores it: units, then bricks, zeros included.
    std::vector<int> GetCardsArray() const;
    const std::vector<int>& GetCards(ShowCardFilterType kind) const;
    bool IsEquipped(int cardId) const;
    /// Of the units and spells that cost anything; 0 if there are none.
    float AverageManaCost() const;

    std::vector<int> UnitCards, BrickCards;
};

/// The deck screen: the current deck, the rest of the collection, and the mode in which a card of the collection is
/// placed into a slot. Every change is stored at once, and sent without waiting for the reply.
class CardSelectScreenManager : public Component {
public:
    enum class SortMode { Level, Rarity, Cost };

    /// The tab that the player is on, for a screen that has tabs.
    ShowCardFilterType ShowCardType = ShowCardFilterType::TroopsAndMagic;

    /// Shown or not; none outside the front end.
    static CardSelectScreenManager* Instance();
    static std::string_view GetSortModeTranslationTerm(SortMode mode);
    /// Equal cards keep the table's order.
    static std::vector<Deck::Card> SortCardList(std::vector<Deck::Card> cards, SortMode mode);
    static std::vector<Deck::Card> GetUnitsAndSpellsInDeck(const EditableDeck& deck);
    static std::vector<Deck::Card> GetBrickCardsInDeck(const EditableDeck& deck);
    static std::vector<Deck::Card> GetAvailableCards(const EditableDeck& deck);
    /// No card is announced ahead of its release so far.
    static std::vector<Deck::Card> GetUpcomingCards() { return {}; }
    static std::vector<Deck::Card> GetLockedCards();

    void OnEnable() override;
    void OnDisable() override;
    void Validate(Lint& lint) const override;

    void UI_EnterReplaceCardMode(const Deck::Card& card);
    void OnCardDroppedInSlot(int cardId, int slotNum);
    void UI_CancelSelectCardMode();
    void LeaveDragCardToDeckMode();
    void UI_SelectDeckIndex(int index);
    void UI_CycleCardSortMode();

    void RefreshDataSources();
    void RefreshLayout();

private:
    void OnUserDeckChanged(StonefrayUser& user);
    /// With no card, back to browsing.
    void ShowSlotsFor(const CardDetails* card);
    static void ShowFrameBars(bool show);

    Ref<ScrollView> m_ScrollRect;
    /// Beneath this component, since it is switched off and on.
    Ref<Canvas> RootCanvas;
    /// By card type.
    std::vector<Ref<Sprite>> CardSlotBackingSprites;
    Ref<ScalePunchChildren> PunchCardsAnim;

    EditableDeck m_editingDeck;
    SortMode m_sortMode = SortMode::Level;

    DESCRIBE(CardSelectScreenManager, Component, m_ScrollRect, RootCanvas, CardSlotBackingSprites, PunchCardsAnim,
             ShowCardType, UI_CancelSelectCardMode, UI_SelectDeckIndex, UI_CycleCardSortMode);
};

} // namespace Stonefray
