#pragma once

#include "data/cards/Deck.h"
#include "ui/binding/CardDataSource.h"

namespace Stonefray {

/// All that the deck screen shows. The CardSelectScreenManager writes it.
struct DeckScreenDataSource : DataSource<DeckScreenDataSource> {
    struct DeckCard : CardValues {
        /// Whether the card that is being placed may replace this one.
        DataValue<bool> IsDropTarget;
        /// Its place in its list.
        DataValue<int> SlotNumber;

        DESCRIBE(DeckCard, CardValues, IsDropTarget, SlotNumber);
    };

    struct CardSlot : IDataSource {
        /// Only an empty slot is one: in a full one the card is.
        DataValue<bool> IsDropTarget;
        DataValue<Ref<Sprite>> CardTypeIcon;
        DataValue<int> SlotNumber;
        DataValue<bool> IsEmptySlot;

        DESCRIBE(CardSlot, IDataSource, IsDropTarget, CardTypeIcon, SlotNumber, IsEmptySlot);
    };

    /// Reuses the entries, so that the widgets stay as long as the count does.
    static void UpdateCardArray(DataArray<DeckCard>& cardArray, const std::vector<Deck::Card>& cards);
    static void SetDecksDropTargets(const DataArray<DeckCard>& cards, bool dropTarget);
    static void SetupSlots(DataArray<CardSlot>& slots, const std::vector<int>& cards, Sprite* cardBackingImage);

    DataValue<int> SelectedDeck;
    DataValue<std::string> CollectionCountText;
    DataValue<float> AvgManaCost;
    DataValue<std::string> SortingMode;
    DataValue<bool> IsCardDragMode;
    DataArray<DeckCard> SelectedDeckUnitAndSpellCards, SelectedDeckBrickCards;
    DataValue<bool> ShowUnitAndSpellSlots, ShowBrickSlot;
    /// Empty unless a card is being placed.
    DataArray<CardSlot> UnitAndSpellSlots, BrickSlots;
    DataValue<bool> HasAvailableCards, HasUpcomingCards, HasLockedCards;
    DataArray<DeckCard> AvailableCards, UpcomingCards, LockedCards;

    DESCRIBE(DeckScreenDataSource, IDataSource, SelectedDeck, CollectionCountText, AvgManaCost, SortingMode,
             IsCardDragMode, SelectedDeckUnitAndSpellCards, SelectedDeckBrickCards, ShowUnitAndSpellSlots,
             ShowBrickSlot, UnitAndSpellSlots, BrickSlots, HasAvailableCards, HasUpcomingCards, HasLockedCards,
             AvailableCards, UpcomingCards, LockedCards);
};

/// The card that is being placed.
struct DeckScreenDragCardDataSource : CardDataSource<DeckScreenDragCardDataSource> {
    DESCRIBE(DeckScreenDragCardDataSource, CardValues);
};

} // namespace Stonefray
