#pragma once

#include "data/tables/ItemTable.h"
#include "ui/binding/DataSource.h"

namespace Stonefray {

class PublicUserProfile;

/// The cosmetics of one type: those that the player owns first, each group from common to rare. It follows the
/// player's inventory and what they wear.
class ItemList : public IDataSource {
public:
    struct ItemDataSource : IDataSource {
        /// Writes what the table says of the item, and leaves the last three values alone.
        void Populate(const ItemTable::Row& item);

        DataValue<int> Id;
        DataValue<std::string> Type, Name, Description;
        DataValue<int> Rarity;
        DataValue<Color> RarityColourPrimary, RarityColourSecondary;
        DataValue<int> NumOwned;
        DataValue<bool> IsOwned, IsEquipped;

        DESCRIBE(ItemDataSource, IDataSource, Id, Type, Name, Description, Rarity, RarityColourPrimary,
                 RarityColourSecondary, NumOwned, IsOwned, IsEquipped);
    };

    explicit ItemList(std::string itemType);

    /// Rebuilds the list, provided that the tables are loaded.
    void Populate();
    void OnEquipsChanged(const PublicUserProfile& profile);

    DataArray<ItemDataSource> Items;

private:
    void OnItemEquipped(std::string_view itemType);

    std::string m_itemType;

    DESCRIBE(ItemList, IDataSource, Items);
};

template <class T>
class ItemsDataSource : public ItemList {
public:
    using ItemList::ItemList;

    static T& Instance() { return Shared<T>(); }
};

struct AvatarsDataSource : ItemsDataSource<AvatarsDataSource> {
    AvatarsDataSource() : ItemsDataSource("avatar") {}
    DESCRIBE(AvatarsDataSource, ItemList);
};

struct AvatarBordersDataSource : ItemsDataSource<AvatarBordersDataSource> {
    AvatarBordersDataSource() : ItemsDataSource("avatar_border") {}
    DESCRIBE(AvatarBordersDataSource, ItemList);
};

struct BannersDataSource : ItemsDataSource<BannersDataSource> {
    BannersDataSource() : ItemsDataSource("banner") {}
    DESCRIBE(BannersDataSource, ItemList);
};

struct ArenaDecalsDataSource : ItemsDataSource<ArenaDecalsDataSource> {
    ArenaDecalsDataSource() : ItemsDataSource("arena_decal") {}
    DESCRIBE(ArenaDecalsDataSource, ItemList);
};

struct ArenasDataSource : ItemsDataSource<ArenasDataSource> {
    ArenasDataSource() : ItemsDataSource("arena") {}
    DESCRIBE(ArenasDataSource, ItemList);
};

struct EmotesDataSource : ItemsDataSource<EmotesDataSource> {
    EmotesDataSource() : ItemsDataSource("emote") {}
    DESCRIBE(EmotesDataSource, ItemList);
};

struct TitlesDataSource : ItemsDataSource<TitlesDataSource> {
    TitlesDataSource() : ItemsDataSource("title") {}
    DESCRIBE(TitlesDataSource, ItemList);
};

struct HitEffectsDataSource : ItemsDataSource<HitEffectsDataSource> {
    HitEffectsDataSource() : ItemsDataSource("hit_fx") {}
    DESCRIBE(HitEffectsDataSource, ItemList);
};

} // namespace Stonefray
