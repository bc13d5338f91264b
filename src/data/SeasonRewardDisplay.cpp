/*
 * Turns the text id of a season reward into a rarity, a name, a type line or an icon. Names and
 * type lines try the id as a currency, then as a chest by the range of its number, then as a row
 * of the item table, and end in a generic text. GetRarity asks the item table alone, and the icon
 * relies on an item row that the caller has already looked up.
 */
#include "data/SeasonRewardDisplay.h"

#include "data/ChestDetails.h"
#include "data/GlobalConfig.h"
#include "data/Identifiers.h"
#include "data/tables/ItemTable.h"
#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "foundation/Translation.h"

namespace Stonefray::SeasonRewardDisplay {

namespace {

int NumberOf(std::string_view itemId) {
    // Text ids such as "coins" become 0, which is outside the chest range.
    return Text::ParseInt(itemId).value_or(0);
}

std::string ChestNameTerm(int chestId, const std::string& fallback) {
    const std::optional<ChestDetails> chest = GlobalConfig::Instance()->GetChestDetails(chestId);
    // The fallback covers an id that lies in the chest range but has no details.
    return chest ? chest->NameTerm() : fallback;
}

} // namespace

int GetRarity(std::string_view itemId) {
    const ItemRow* item = GlobalConfig::Instance()->GetItemDetails(NumberOf(itemId));
    return item ? item->rarity : 0;
}

std::string GetNameTerm(std::string_view forItemId) {
    const Ref<GlobalConfig> config = GlobalConfig::Instance();
    const int id = NumberOf(forItemId);
    if (Identifiers::IsCurrencyId(forItemId))
        return config->GetCurrencyNameTerm(forItemId);
    if (Identifiers::IsChestId(id))
        return ChestNameTerm(id, "Chest");
    const ItemRow* item = config->GetItemDetails(id);
    return item ? item->NameTerm() : "Item";
}

std::string GetTypeDisplayString(std::string_view itemId, int count) {
    const Ref<GlobalConfig> config = GlobalConfig::Instance();
    const int id = NumberOf(itemId);
    if (Identifiers::IsCurrencyId(itemId))
        return Format("{0:N0} {1}", count, GetTranslationIfAvailable(config->GetCurrencyNameTerm(itemId)));
    if (Identifiers::IsChestId(id))
        return GetTranslation(ChestNameTerm(id, "CHEST_GENERIC_NAME"));
    // An item of rarity 2 and type "avatar" joins the translations of LABEL_RARITY_2 and
    // ITEM_TYPE_AVATAR_NAME.
    if (const ItemRow* item = config->GetItemDetails(id))
        return GetTranslation(config->GetRaritySettings(item->rarity).DisplayNameTerm()) + " " +
               GetTranslation("ITEM_TYPE_" + Text::ToUpper(item->type) + "_NAME");
    return GetTranslation("ITEM_TYPE_GENERIC");
}

Named<Sprite> GetTypePreviewIcon(std::string_view itemId, int itemIdInt, const ItemRow* itemDetails) {
    const Ref<GlobalConfig> config = GlobalConfig::Instance();
    if (itemDetails)
        return config->GetSeasonRewardItemTypeSprite(itemDetails->type);
    // Without an item row, an id that is no chest is itself the key of the icon.
    return config->GetSeasonRewardItemTypeSprite(Identifiers::IsChestId(itemIdInt) ? "chest" : itemId);
}

} // namespace Stonefray::SeasonRewardDisplay
