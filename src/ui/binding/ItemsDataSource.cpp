/*
 * Builds the rows for one type of cosmetic from the item table and the local player's inventory,
 * and keeps them current. A changed inventory or a refresh of the tables rebuilds the whole list
 * with new row objects. A change in what the player wears only rewrites IsEquipped in the rows
 * that are there.
 */
#include "ui/binding/ItemsDataSource.h"

#include "data/GlobalConfig.h"
#include "data/ItemColourTable.h"
#include "data/profile/PublicUserProfileEquips.h"
#include "data/profile/StonefrayUser.h"
#include "data/tables/ItemTable.h"
#include "foundation/Translation.h"

namespace Stonefray {

void ItemList::ItemDataSource::Populate(const ItemTable::Row& item) {
    const ItemColourTable::RarityColour colours = ItemColourTable::Instance()->GetRarityColour(item.rarity);
    Id.SetValue(item.Id());
    Name.SetValue(GetTranslationIfAvailable(item.NameTerm()));
    Description.SetValue(GetTranslationIfAvailable(item.DescriptionTerm()));
    Rarity.SetValue(item.rarity);
    RarityColourPrimary.SetValue(colours.Primary);
    RarityColourSecondary.SetValue(colours.Secondary);
    Type.SetValue(item.type);
}

ItemList::ItemList(std::string itemType) : m_itemType(std::move(itemType)) {
    StonefrayUser& user = StonefrayUser::GetLocalUser();
    user.OnDeckChanged.Add(this, &ItemList::OnEquipsChanged);
    user.OnEquipsChanged.Add(this, &ItemList::OnItemEquipped);
    user.OnInventoryChanged.Add(this, [this](StonefrayUser&) { Populate(); });
    GlobalConfig::Instance()->OnRefreshDataSources.Add(this, &ItemList::Populate);
    // The login's refresh may be long past when a screen first asks for this list.
    Populate();
}

void ItemList::Populate() {
    const GlobalConfig& config = *GlobalConfig::Instance();
    if (!config.IsLoaded())
        return;
    const StonefrayUser& user = StonefrayUser::GetLocalUser();
    const auto countOf = [&](const ItemTable::Row& item) { return user.GetInventoryItemCount(item.Id()); };

    std::vector<const ItemTable::Row*> listed;
    // An unreleased item is still listed for a developer, or for a player whose count of it is not
    // 0.
    for (const auto& [id, item] : config.ItemTable().Table())
        if (item.type == m_itemType && (!item.HasTag("unreleased") || user.IsDeveloper || countOf(item) != 0))
            listed.push_back(&item);
    // False sorts before true, so owned items lead: an owned item of rarity 3 has the key (false,
    // 3) and comes before an unowned one of rarity 1 with (true, 1). Equal keys keep the table's
    // order.
    std::ranges::stable_sort(listed, {},
                             [&](const ItemTable::Row* item) { return std::pair(countOf(*item) <= 0, item->rarity); });

    // SetFrom publishes the list after the last row is filled, so nothing bound to Items sees a
    // half-written row.
    Items.SetFrom(listed, [&](ItemDataSource& row, const ItemTable::Row* item) {
        row.Populate(*item);
        row.NumOwned.SetValue(countOf(*item));
        row.IsOwned.SetValue(countOf(*item) > 0);
        row.IsEquipped.SetValue(user.Equips().IsItemEquipped(item->Id()));
    });
}

void ItemList::OnEquipsChanged(const PublicUserProfile& profile) {
    // The loop runs over a copy, because each SetValue notifies at once and a listener that caused
    // a Populate would replace the list under it. The copied pointers also keep the old rows alive
    // until the loop ends.
    for (const auto& row : DataArray<ItemDataSource>::List(Items.GetTypedValue()))
        row->IsEquipped.SetValue(profile.Equips().IsItemEquipped(row->Id.GetTypedValue()));
}

void ItemList::OnItemEquipped(std::string_view itemType) {
    // Equipping another type cannot change these flags, so the rows are spared the notifications.
    if (itemType == m_itemType)
        OnEquipsChanged(StonefrayUser::GetLocalUser());
}

} // namespace Stonefray
