/*
 * Fills the deck screen from the player's current deck and the card tables, and handles placing a
 * card into a slot. m_editingDeck is the working copy: OnUserDeckChanged rebuilds it from the
 * user, and RefreshDataSources derives the lists, the counts and the mana average from it for the
 * shared DeckScreenDataSource. UI_EnterReplaceCardMode opens the slots, and a drop or a cancel
 * closes them through LeaveDragCardToDeckMode. A drop goes into the working copy first, then to
 * the user, and is then read back.
 */
#include "frontend/cards/CardSelectScreenManager.h"

#include "data/GlobalConfig.h"
#include "data/Identifiers.h"
#include "data/PlayerXP.h"
#include "data/cards/CardDetails.h"
#include "data/profile/StonefrayUser.h"
#include "engine/core/EngineLocal.h"
#include "engine/core/Lint.h"
#include "engine/core/Scenes.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "foundation/SceneObjects.h"
#include "foundation/Translation.h"
#include "frontend/cards/DeckScreenDataSource.h"
#include "services/analytics/events/CardEvents.h"
#include "services/analytics/events/UiEvents.h"
#include "ui/screens/MainFrameController.h"
#include "ui/widgets/effects/AttentionAnimations.h"

namespace Stonefray {
namespace {

using Analytics::Events::card_management;
using Analytics::Events::ui_interact_deck_screen;

constexpr int DeckCount = 6;

// Leaves out the empty slots, so a position in the result is not a slot number: slots 5, 0, 7 give
// two cards, and 7 comes second.
std::vector<Deck::Card> CardsIn(const std::vector<int>& slots) {
    std::vector<Deck::Card> cards;
    for (const int cardId : slots)
        if (cardId != 0)
            cards.emplace_back(cardId);
    return cards;
}

/// Of the cards that may go into a deck, at the player's levels.
std::vector<Deck::Card> GetFilteredCardList(const std::function<bool(int cardId, int level)>& filter) {
    std::vector<Deck::Card> cards;
    for (const auto& [cardId, details] : GlobalConfig::Instance()->GetCardDetails()) {
        const int level = StonefrayUser::GetLocalUser().GetCardLevel(cardId);
        if (details->AllowedInDeck() && filter(cardId, level))
            cards.emplace_back(details.Get(), level);
    }
    return cards;
}

} // namespace

EditableDeck EditableDeck::CreateFromDeck(const Deck& deck) {
    EditableDeck editable;
    for (const Deck::Card& card : deck.m_Cards) {
        if (!card.Details())
            continue;
        if (Identifiers::IsUnitCardLevelId(card.CardId()))
            editable.UnitCards.push_back(card.CardId());
        else if (Identifiers::IsBlockCardLevelId(card.CardId()))
            editable.BrickCards.push_back(card.CardId());
        else
            Log::Error("Unhandled card type in deck: {}", card.CardId());
    }
    // The known cards have been packed to the front, and zeros now fill the row: five units become
    // five ids and three zeros. The maximum keeps a row that is already longer than its slots from
    // being cut.
    editable.UnitCards.resize(std::max(editable.UnitCards.size(), UnitSlots));
    editable.BrickCards.resize(std::max(editable.BrickCards.size(), BrickSlots));
    return editable;
}

// The index counts within the row, so brick slot 0 is not the 0 of GetCardsArray. An index outside
// the row makes at() throw, and an id of neither kind changes nothing.
void EditableDeck::SetCard(int cardId, int slotIndex) {
    if (Identifiers::IsUnitCardLevelId(cardId))
        UnitCards.at(slotIndex) = cardId;
    else if (Identifiers::IsBlockCardLevelId(cardId))
        BrickCards.at(slotIndex) = cardId;
}

std::vector<int> EditableDeck::GetCardsArray() const {
    std::vector<int> cards = UnitCards;
    cards.insert(cards.end(), BrickCards.begin(), BrickCards.end());
    return cards;
}

const std::vector<int>& EditableDeck::GetCards(ShowCardFilterType kind) const {
    return kind == ShowCardFilterType::Bricks ? BrickCards : UnitCards;
}

bool EditableDeck::IsEquipped(int cardId) const {
    return std::ranges::count(UnitCards, cardId) != 0 || std::ranges::count(BrickCards, cardId) != 0;
}

float EditableDeck::AverageManaCost() const {
    float total = 0;
    float count = 0;
    // Bricks do not count here. Costs of 3, 0 and 4 average 3.5, since the free card raises
    // neither the sum nor the count.
    for (const int cardId : UnitCards) {
        const CardDetails* card = GlobalConfig::Instance()->GetCardDetails(cardId);
        if (card && card->ManaCost() > 0) {
            total += static_cast<float>(card->ManaCost());
            ++count;
        }
    }
    return count > 0 ? total / count : 0;
}

CardSelectScreenManager* CardSelectScreenManager::Instance() {
    auto& instance = EngineLocal<Ref<CardSelectScreenManager>>();
    if (!instance)
        instance = Scenes::Find<CardSelectScreenManager>(Search::IncludeInactive);
    return instance;
}

std::string_view CardSelectScreenManager::GetSortModeTranslationTerm(SortMode mode) {
    switch (mode) {
    case SortMode::Level: return "LABEL_ATTRIBUTE_LEVEL";
    case SortMode::Rarity: return "LABEL_ATTRIBUTE_RARITY";
    case SortMode::Cost: return "LABEL_ATTRIBUTE_COST";
    }
    return "LABEL_ATTRIBUTE_UNKNOWN";
}

std::vector<Deck::Card> CardSelectScreenManager::SortCardList(std::vector<Deck::Card> cards, SortMode mode) {
    // The keys sort upwards, so the level is negated to put the highest first: levels 3 and 9
    // become -3 and -9, and 9 leads. Rarity and cost run from low to high, and need cards that
    // have details.
    std::ranges::stable_sort(cards, {}, [mode](const Deck::Card& card) {
        switch (mode) {
        case SortMode::Level: return -card.Level();
        case SortMode::Rarity: return static_cast<int>(card.Details()->Rarity());
        case SortMode::Cost: return card.Details()->ManaCost();
        }
        return 0;
    });
    return cards;
}

std::vector<Deck::Card> CardSelectScreenManager::GetUnitsAndSpellsInDeck(const EditableDeck& deck) {
    return CardsIn(deck.UnitCards);
}

std::vector<Deck::Card> CardSelectScreenManager::GetBrickCardsInDeck(const EditableDeck& deck) {
    return CardsIn(deck.BrickCards);
}

std::vector<Deck::Card> CardSelectScreenManager::GetAvailableCards(const EditableDeck& deck) {
    const int playerLevel = StonefrayUser::GetLocalUser().RawLevel();
    // A card with a positive level is available unless it is in the deck. A negative level counts
    // only once the player has reached the card's unlock level, and level 0 never does.
    return GetFilteredCardList([&](int cardId, int level) {
        return !deck.IsEquipped(cardId) &&
               (level > 0 || (level < 0 && playerLevel >= PlayerXP::GetCardUnlockAtLevel(cardId)));
    });
}

std::vector<Deck::Card> CardSelectScreenManager::GetLockedCards() {
    std::vector<Deck::Card> cards = GetFilteredCardList([](int, int level) { return level <= 0; });
    // RefreshDataSources sorts this list again by the chosen mode. Both sorts are stable, so the
    // unlock level still orders the cards that tie there, such as those at level 0 when sorting by
    // level.
    std::ranges::stable_sort(cards, {}, [](const auto& card) { return PlayerXP::GetCardUnlockAtLevel(card.CardId()); });
    return cards;
}

void CardSelectScreenManager::OnEnable() {
    StonefrayUser& user = StonefrayUser::GetLocalUser();
    user.OnDeckChanged.Add(this, &CardSelectScreenManager::OnUserDeckChanged);
    // An upgrade changes levels and fragments under the open popup.
    user.OnInventoryChanged.Add(this, [this](StonefrayUser&) { RefreshDataSources(); });
    // Deck changes are not heard while the screen is off, so the working copy is read afresh here.
    OnUserDeckChanged(user);
    ShowSlotsFor(nullptr);
    RefreshLayout();
}

void CardSelectScreenManager::OnDisable() {
    StonefrayUser& user = StonefrayUser::GetLocalUser();
    user.OnDeckChanged.RemoveAll(this);
    user.OnInventoryChanged.RemoveAll(this);
    // The frame's bars are left to whichever screen comes next.
    if (DeckScreenDataSource::Instance().IsCardDragMode.GetTypedValue())
        ShowSlotsFor(nullptr);
}

void CardSelectScreenManager::Validate(Lint& lint) const {
    for (const SortMode mode : {SortMode::Level, SortMode::Rarity, SortMode::Cost})
        lint.RequireTerm(*this, GetSortModeTranslationTerm(mode));
    // RefreshLayout switches the canvas off and on. A manager beneath it would be disabled and
    // enabled too, and OnEnable would then ask for the next refresh.
    if (RootCanvas && Owner().IsChildOf(&RootCanvas->Owner()))
        lint.Error(*this, "RootCanvas must lie beneath the manager");
}

// The working copy is replaced as a whole, so an edit must be stored with the user before this
// runs, or it is lost.
void CardSelectScreenManager::OnUserDeckChanged(StonefrayUser& user) {
    m_editingDeck = EditableDeck::CreateFromDeck(user.CreateCurrentDeck());
    RefreshDataSources();
}

void CardSelectScreenManager::RefreshDataSources() {
    const std::vector<Deck::Card> units = GetUnitsAndSpellsInDeck(m_editingDeck);
    const std::vector<Deck::Card> bricks = GetBrickCardsInDeck(m_editingDeck);
    const std::vector<Deck::Card> available = SortCardList(GetAvailableCards(m_editingDeck), m_sortMode);
    const std::vector<Deck::Card> upcoming = SortCardList(GetUpcomingCards(), m_sortMode);
    const std::vector<Deck::Card> locked = SortCardList(GetLockedCards(), m_sortMode);
    // Cards in the deck or ready to go into it. With 8 units, 3 bricks and 20 available cards this
    // is 31, and 9 locked ones make the text "31/40".
    const int found = static_cast<int>(units.size() + bricks.size() + available.size());

    DeckScreenDataSource& screen = DeckScreenDataSource::Instance();
    screen.UpdateCardArray(screen.SelectedDeckUnitAndSpellCards, units);
    screen.UpdateCardArray(screen.SelectedDeckBrickCards, bricks);
    screen.UpdateCardArray(screen.AvailableCards, available);
    screen.UpdateCardArray(screen.UpcomingCards, upcoming);
    screen.UpdateCardArray(screen.LockedCards, locked);
    screen.HasAvailableCards.SetValue(!available.empty());
    screen.HasUpcomingCards.SetValue(!upcoming.empty());
    screen.HasLockedCards.SetValue(!locked.empty());
    screen.AvgManaCost.SetValue(m_editingDeck.AverageManaCost());
    screen.SortingMode.SetValue(GetTranslation(GetSortModeTranslationTerm(m_sortMode)));
    screen.CollectionCountText.SetValue(
        Format("{0}/{1}", found, found + static_cast<int>(locked.size() + upcoming.size())));
    screen.SelectedDeck.SetValue(StonefrayUser::GetLocalUser().GetCurrentDeckSlot());
}

void CardSelectScreenManager::RefreshLayout() {
    if (!RootCanvas || !Owner().IsActive())
        return;
    // Put off to the end of a frame, so that whatever the caller sets after this call is in place
    // when the canvas comes back on.
    InvokeAtEndOfFrame(*this, 2, [this] {
        Log::Info("Refesh Layout");
        RootCanvas->Owner().SetActive(false);
        RootCanvas->Owner().SetActive(true);
    });
}

// The card must have details, since ShowSlotsFor takes null as the return to browsing. The list is
// moved before that call, because it switches the scroll view off.
void CardSelectScreenManager::UI_EnterReplaceCardMode(const Deck::Card& card) {
    DeckScreenDragCardDataSource::Instance().Populate(card.CardId(), card.Level());
    if (m_ScrollRect)
        m_ScrollRect->SetVerticalNormalizedPosition(1);
    ShowSlotsFor(card.Details());
    ShowFrameBars(false);
    RefreshLayout();
}

void CardSelectScreenManager::LeaveDragCardToDeckMode() {
    ShowSlotsFor(nullptr);
    ShowFrameBars(true);
}

// Puts the screen into one of three states. Without a card both flags are false, so both rows of
// slots show and neither accepts a drop. A unit shows only the unit row and makes it the target; a
// brick does so for the brick row. Each type other than CardTypeBlock counts as a unit here.
void CardSelectScreenManager::ShowSlotsFor(const CardDetails* card) {
    const bool isBrick = card && card->CardType() == CardDetails::CardTypeBlock;
    const bool isUnit = card && !isBrick;
    const size_t type = card ? static_cast<size_t>(card->CardType()) : 0;
    Sprite* backing = type < CardSlotBackingSprites.size() ? CardSlotBackingSprites[type].Get() : nullptr;
    // A default deck has rows of length 0, not rows of zeros, so browsing hands SetupSlots empty
    // lists.
    const EditableDeck slots = card ? m_editingDeck : EditableDeck{};

    DeckScreenDataSource& screen = DeckScreenDataSource::Instance();
    screen.IsCardDragMode.SetValue(card != nullptr);
    screen.ShowUnitAndSpellSlots.SetValue(!isBrick);
    screen.ShowBrickSlot.SetValue(!isUnit);
    screen.SetDecksDropTargets(screen.SelectedDeckUnitAndSpellCards, isUnit);
    screen.SetDecksDropTargets(screen.SelectedDeckBrickCards, isBrick);
    screen.SetupSlots(screen.UnitAndSpellSlots, slots.UnitCards, backing);
    screen.SetupSlots(screen.BrickSlots, slots.BrickCards, backing);
    if (m_ScrollRect)
        m_ScrollRect->SetEnabled(!card);
}

void CardSelectScreenManager::ShowFrameBars(bool show) {
    if (MainFrameController* frame = MainFrameController::Instance()) {
        frame->SetShowNagivationBar(show);
        frame->SetShowTopPanel(show);
    }
}

void CardSelectScreenManager::OnCardDroppedInSlot(int cardId, int slotNum) {
    Log::Info("Dropped {} in slot {}", cardId, slotNum);
    StonefrayUser& user = StonefrayUser::GetLocalUser();
    // The card replaces whatever the slot held; that one is then no longer equipped and can turn
    // up among the available cards. With three units in the deck, a drop on slot 6 is stored
    // there, and the rebuild below shows it in slot 3.
    m_editingDeck.SetCard(cardId, slotNum);
    user.SetDeckCards(user.GetCurrentDeckSlot(), m_editingDeck.GetCardsArray());
    card_management().Submit(card_management::event_type::add_to_deck, cardId);
    // Closes any gap, so that each card is shown over its own slot.
    OnUserDeckChanged(user);
    LeaveDragCardToDeckMode();
    RefreshLayout();
}

void CardSelectScreenManager::UI_CancelSelectCardMode() {
    LeaveDragCardToDeckMode();
    RefreshLayout();
}

void CardSelectScreenManager::UI_SelectDeckIndex(int index) {
    if (index < 0 || index >= DeckCount)
        return;
    using Element = ui_interact_deck_screen::location;
    // Counts on the six deck elements following each other in the enumeration: index 2 reports the
    // one two after deck_slot_1.
    ui_interact_deck_screen::Submit(static_cast<Element>(static_cast<int>(Element::deck_slot_1) + index));
    StonefrayUser& user = StonefrayUser::GetLocalUser();
    user.SetCurrentDeckSlot(index);
    // Not left to the reply: a drop before it came would save the old deck over the new one.
    OnUserDeckChanged(user);
    if (PunchCardsAnim)
        PunchCardsAnim->TriggerScalePunch();
}

void CardSelectScreenManager::UI_CycleCardSortMode() {
    ui_interact_deck_screen::Submit(ui_interact_deck_screen::location::sort_cards);
    m_sortMode = m_sortMode == SortMode::Level    ? SortMode::Rarity
                 : m_sortMode == SortMode::Rarity ? SortMode::Cost
                                                  : SortMode::Level;
    RefreshDataSources();
}

} // namespace Stonefray
