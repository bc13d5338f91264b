// The profile's decks, upgrades, cosmetics and skins.

#include "data/profile/CardLevels.h"
#include "data/profile/StonefrayUser.h"

#include "data/GlobalConfig.h"
#include "data/Identifiers.h"
#include "data/cards/CardDetails.h"
#include "data/cards/Deck.h"
#include "data/constants/Cards.h"
#include "data/constants/Match.h"
#include "data/profile/PublicUserProfileEquips.h"
#include "data/tables/ItemTable.h"
#include "engine/core/Log.h"
#include "foundation/random/fgRandom.h"

namespace Stonefray {

namespace {
// Applies the decks section of a reply to the profile and answers from it what a slot holds,
// whether a card can be upgraded and which cosmetics are in use. Decks are stored as bare card
// ids, and the levels are looked up in the inventory whenever a deck is built. Equips exist twice,
// as the player's working set and as the copy last received, and comparing the two shows whether
// anything is left to send. Owned skins are gathered from the inventory, while the chosen ones are
// held by card.
struct DecksSection {
    int selected_deck_index = 0;
    PublicUserProfileEquips equips;
    OrderedMap<int, std::vector<int>> decks;
    JSON_FIELDS(selected_deck_index, equips, decks);
};
} // namespace

void StonefrayUser::OnUserDecksUpdated(const Json& data) {
    const auto section = JsonSerializer::ReadOrDefault<DecksSection>(data);
    m_CurrentDeckIndex = section.selected_deck_index;
    Equips() = section.equips;
    // This copy stays as received while EquipItem edits the other, so right after this line the
    // two match. Local equips that the section lacks are gone by now.
    m_serverEquips = std::make_unique<PublicUserProfileEquips>(section.equips);
    m_Decks = section.decks;
    OnEquipsChanged(Identifiers::ItemType_Avatar);
    InvokeOnChanged();
}

std::vector<int> StonefrayUser::GetDeckCards(int slot) const {
    return m_Decks.ValueOr(slot, {Constants::DefaultDeck.begin(), Constants::DefaultDeck.end()});
}

void StonefrayUser::SetDeckCards(int slot, std::vector<int> cardIds) {
    m_Decks.Set(slot, cardIds);
    Outbox.ChangeDeck(m_CurrentDeckIndex, cardIds);
}

void StonefrayUser::SetCurrentDeckSlot(int slot) {
    m_CurrentDeckIndex = slot;
    Outbox.ChangeDeckSlot(slot);
}

std::optional<PublicUserProfile::CardLevels> StonefrayUser::CurrentDeck() const {
    CardLevels levels;
    for (const int cardId : GetDeckCards(m_CurrentDeckIndex))
        levels.Set(cardId, GetCardLevel(cardId));
    return levels;
}

Deck StonefrayUser::CreateCurrentDeck() const {
    return CreateDeck(m_CurrentDeckIndex);
}

LevelledCard StonefrayUser::CreateDeckCard(int cardId) const {
    return {cardId, GetCardLevel(cardId)};
}

LevelledCard StonefrayUser::GetDeckCard(int cardId) const {
    return CreateDeckCard(cardId);
}

Deck StonefrayUser::CreateDeck(int slot) const {
    Deck deck;
    // The deck can come out shorter than the slot's list: {5, 0, 9} with both cards known gives
    // two cards, so an index into the deck is not a place in the slot.
    for (const int cardId : GetDeckCards(slot)) {
        if (const Deck::Card card = CreateDeckCard(cardId); card.Details())
            deck.m_Cards.push_back(card);
        else if (cardId != 0)
            Log::Warning("Leaving the unknown card {} out of a deck", cardId);
    }
    return deck;
}

bool StonefrayUser::CanAffordCardUpgrade(int cardId) const {
    const CardDetails* details = GlobalConfig::Instance()->GetCardDetails(cardId);
    return CanAffordCardUpgrade(details, GetCardLevel(cardId)) == CannotAffordUpgradeReason::CanUpgrade;
}

StonefrayUser::CannotAffordUpgradeReason StonefrayUser::CanAffordCardUpgrade(const CardDetails* details,
                                                                             int level) const {
    using enum CannotAffordUpgradeReason;
    // Level 0 means not owned. This and the top level are ruled out before a cost is looked up.
    if (!details || level == 0)
        return NotOwned;
    if (level >= details->MaxLevel())
        return MaxLevel;
    const CardDetails::UpgradeCost cost = details->GetUpgradeCost(level);
    // Coins come before fragments, so a shortage of both reports Currency. At a cost of 100 coins
    // and 10 fragments, having 100 and 9 gives Cards, while 99 coins gives Currency whatever the
    // fragments.
    if (CoinBalance() < cost.coins)
        return Currency;
    return GetInventoryItemCount(details->CardFragmentId()) < cost.cards ? Cards : CanUpgrade;
}

StonefrayUser::CannotAffordUpgradeReason StonefrayUser::CanAffordCardUpgrade(const Deck::Card* card) const {
    return card ? CanAffordCardUpgrade(card->Details(), card->Level()) : CannotAffordUpgradeReason::NotOwned;
}

bool StonefrayUser::AreServerEquipsDirty() const {
    // Also true until the first decks section arrives, as there is nothing to compare with.
    return !m_serverEquips || !m_serverEquips->Equals(Equips());
}

std::vector<int> StonefrayUser::GetTauntDeck(TauntDeckType) const {
    return Equips().Emotes;
}

void StonefrayUser::EquipItem(int itemId, bool equip) {
    const ItemRow* item = GlobalConfig::Instance()->GetItemDetails(itemId);
    if (!item) {
        Log::Error("Trying to equip unknown item: {}", itemId);
        return;
    }
    // The event for the type depends on Equip's result, but the general change below is raised
    // either way.
    if (Equips().Equip(item->type, itemId, equip))
        OnEquipsChanged(item->type);
    InvokeOnChanged();
}

int StonefrayUser::PickRandomArena(const StonefrayUser& user, std::uint32_t seed) {
    std::vector<int> arenas = user.Equips().Arenas;
    if (arenas.empty())
        for (const ItemRow* arena : GlobalConfig::Instance()->GetItemsWithType(Identifiers::ItemType_Arena))
            if (user.GetInventoryItemCount(arena->Id()) > 0)
                arenas.push_back(arena->Id());
    if (arenas.empty())
        return Constants::Tutorial_ArenaId;
    // The list cannot be empty here, so the remainder is defined. With three arenas, a draw of 7
    // picks index 1, the second.
    return arenas[fgRandom(seed).NextPositiveInt() % std::ssize(arenas)];
}

void StonefrayUser::RefreshOwnedSkins() {
    // Only adds: a skin whose item has left the inventory stays in OwnedSkins. The event is raised
    // once per card, after all of its new skins are in.
    for (const auto& [card, skins] : GlobalConfig::Instance()->GetSkins()) {
        bool gained = false;
        for (const int skin : skins)
            if (m_Inventory.Contains(skin))
                gained |= AddOwnedSkin(card, skin);
        if (gained)
            OnAvailableSkinsChanged(card);
    }
}

bool StonefrayUser::AddOwnedSkin(int card, int skin) {
    if (OwnsSkin(card, skin))
        return false;
    OwnedSkins[card].push_back(skin);
    return true;
}

bool StonefrayUser::OwnsSkin(int card, int skin) const {
    const std::vector<int>* skins = OwnedSkins.Find(card);
    return skins && std::ranges::count(*skins, skin) != 0;
}

std::vector<int> StonefrayUser::GetOwnedSkins(int card) {
    if (!OwnedSkins.Contains(card))
        return {0};
    // The stored list itself gains the default and is sorted, which is why this method is not
    // const: {7, 3} becomes {0, 3, 7}.
    AddOwnedSkin(card, 0);
    std::ranges::sort(OwnedSkins[card]);
    return OwnedSkins[card];
}

void StonefrayUser::SetSkin(int card, int skin) {
    const int* chosen = EquippedSkins.Find(card);
    // Settled before the map is touched, since the lines below overwrite or remove the entry that
    // `chosen` points to.
    const bool unchanged = chosen && *chosen == skin;
    if (skin != 0)
        EquippedSkins.Set(card, skin);
    else
        SetDefaultSkin(card);
    if (!unchanged)
        OnSkinChanged(card, skin);
}

void StonefrayUser::OnEquippedSkinsUpdated(const OrderedMap<int, int>& skins) {
    EquippedSkins = skins;
}

void StonefrayUser::SetDefaultSkin(int card) {
    // The default is stored as no entry, which reads back as 0. No event is raised here; SetSkin
    // does that.
    EquippedSkins.Remove(card);
}

void StonefrayUser::UpdateUserSkins() {
    Log::Error("UserSkins using deprecated skins api");
}

} // namespace Stonefray
