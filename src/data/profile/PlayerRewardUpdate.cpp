/*
 * Tallies what a reward changes, as lists of currencies and items that are searched by code.
 * Lookups give 0 for a code without an entry, and adjusting or setting changes the existing entry
 * before a new one is considered, which keeps one entry per code. Icons are resolved through the
 * global configuration at the time of the call.
 */
#include "data/profile/PlayerRewardUpdate.h"

#include "data/GlobalConfig.h"
#include "data/Identifiers.h"
#include "data/cards/CardDetails.h"

namespace Stonefray {

namespace {
// Gives the first match or null. The pointer goes into the vector, so it must not be kept across a
// push_back.
auto* FindEntry(auto& entries, const auto& code) {
    const auto entry = std::ranges::find_if(entries, [&](const auto& each) { return each.Code == code; });
    return entry == entries.end() ? nullptr : &*entry;
}
} // namespace

Named<Sprite> PlayerRewardUpdate::Currency::Icon() const {
    return GlobalConfig::Instance()->GetCurrencyIcon(Code);
}

Named<Sprite> PlayerRewardUpdate::Item::Icon() const {
    // Fragments have ids of their own and are mapped to their card first, so both show the same
    // picture.
    const int cardId = Identifiers::IsCardFragmentId(Code) ? Identifiers::CardFragmentIdToCardLevelId(Code) : Code;
    const CardDetails* card = GlobalConfig::Instance()->GetCardDetails(cardId);
    return card ? card->Card() : Named<Sprite>();
}

int PlayerRewardUpdate::GetCurrencyCount(std::string_view code) const {
    const Currency* entry = FindEntry(m_Currencies, code);
    return entry ? entry->Quantity : 0;
}

void PlayerRewardUpdate::AdjustCurrency(std::string_view code, int delta) {
    // An entry of 30 adjusted by -50 ends at 0, not -20.
    if (Currency* entry = FindEntry(m_Currencies, code))
        entry->Quantity = std::max(0, entry->Quantity + delta);
    else if (delta > 0)
        m_Currencies.push_back({std::string(code), delta});
}

int PlayerRewardUpdate::GetItemCount(int itemId) const {
    const Item* entry = FindEntry(m_Items, itemId);
    return entry ? entry->Quantity : 0;
}

void PlayerRewardUpdate::AdjustItem(int itemId, int delta) {
    if (Item* entry = FindEntry(m_Items, itemId))
        entry->Quantity = std::max(0, entry->Quantity + delta);
    else
        m_Items.push_back({itemId, delta});
}

// Unlike AdjustItem, this has no floor at 0, so an existing entry can be set to a negative count.
void PlayerRewardUpdate::SetItemCount(int itemId, int count) {
    if (Item* entry = FindEntry(m_Items, itemId))
        entry->Quantity = count;
    else
        m_Items.push_back({itemId, count});
}

std::vector<PlayerRewardUpdate::Item> PlayerRewardUpdate::GetItems(int idMin, int idMax) const {
    std::vector<Item> gains;
    for (const Item& item : m_Items)
        if (item.Code >= idMin && item.Code <= idMax && item.Quantity > 0)
            gains.push_back(item);
    return gains;
}

} // namespace Stonefray
