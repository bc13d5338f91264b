/*
 * Turns deck lists into the entries that the deck screen binds to. Cards update entries in place,
 * while slots are rebuilt from plain card ids.
 */
#include "frontend/cards/DeckScreenDataSource.h"

#include "engine/render/Sprite.h"

namespace Stonefray {

void DeckScreenDataSource::UpdateCardArray(DataArray<DeckCard>& cardArray, const std::vector<Deck::Card>& cards) {
    DataArray<DeckCard>::List entries = cardArray.GetTypedValue();
    // A null array counts as resized, so an empty card list is still published as an empty array.
    const bool isResized = cardArray.IsNull() || entries.size() != cards.size();
    entries.resize(cards.size());
    for (size_t index = 0; index < cards.size(); ++index) {
        if (!entries[index])
            entries[index] = std::make_shared<DeckCard>();
        entries[index]->Populate(cards[index].CardId(), cards[index].Level());
        entries[index]->SlotNumber.SetValue(static_cast<int>(index));
    }
    // With the count unchanged, the shared entries already carry the new values and the array
    // itself is not set again.
    if (isResized)
        cardArray.SetValue(std::move(entries));
}

void DeckScreenDataSource::SetDecksDropTargets(const DataArray<DeckCard>& cards, bool dropTarget) {
    for (const auto& card : cards.GetTypedValue())
        card->IsDropTarget.SetValue(dropTarget);
}

void DeckScreenDataSource::SetupSlots(DataArray<CardSlot>& slots, const std::vector<int>& cards,
                                      Sprite* cardBackingImage) {
    // Slots are numbered from 0 in the order visited; id 0 marks an empty one.
    int number = 0;
    slots.SetFrom(cards, [&](CardSlot& slot, int cardId) {
        slot.IsEmptySlot.SetValue(cardId == 0);
        slot.CardTypeIcon.SetValue(cardBackingImage);
        slot.IsDropTarget.SetValue(cardId == 0);
        slot.SlotNumber.SetValue(number++);
    });
}

} // namespace Stonefray
