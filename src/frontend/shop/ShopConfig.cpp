/*
 * Looks up how the shop draws its categories and offers. Pictures are found first by name and then
 * by a numeric id, and the template of an entry follows from how many kinds of content its offer
 * has.
 */
#include "frontend/shop/ShopConfig.h"

#include "data/GlobalConfig.h"
#include "data/Identifiers.h"
#include "data/cards/CardDetails.h"
#include "data/tables/OffersTable.h"
#include "engine/core/Text.h"
#include "engine/render/Sprite.h"
#include "frontend/shop/ShopItem.h"
#include "frontend/shop/ShopScreen.h"

namespace Stonefray::Purchasing {

const ShopConfig::CategoryInfo* ShopConfig::GetCategoryInfo(ItemCategory category) const {
    for (const CategoryInfo& info : Categories)
        if (info.Category == category)
            return &info;
    Log::Warning("Missing Shop Category {}, check ShopConfig", EnumName(category));
    return nullptr;
}

Sprite* ShopConfig::GetItemImage(const std::string& imageName) const {
    if (imageName.empty())
        return nullptr;
    // Names are tried before ids, so an entry named with a number overrides the card of that id.
    for (const ShopItemImage& image : ItemImages)
        if (Text::EqualsIgnoreCase(image.Name, imageName))
            return image.Image.Get();
    const std::optional<int> id = Text::ParseInt(imageName);
    if (!id) {
        Log::Error("Unknown imageName: {}", imageName);
        return nullptr;
    }
    if (Identifiers::IsCardLevelId(*id)) {
        const CardDetails* card = GlobalConfig::Instance()->GetCardDetails(*id);
        return card ? card->Card() : nullptr;
    }
    // A chest id gives no picture and no error, since ShopItem shows chests with a model of their
    // own.
    if (Identifiers::IsItemId(*id))
        Log::Error("unsupported shop item: {}", *id);
    else if (!Identifiers::IsChestId(*id))
        Log::Error("Unknown id type for GetItemImage(): {}", *id);
    return nullptr;
}

ShopItem* ShopConfig::GetItemTemplate(const PurchasableItem& item) const {
    const OfferRow& offer = *item.Offer;
    // Counts kinds, not amounts: coins and gems together are one kind, while coins and a chest
    // make two and take the several-item template.
    const int kinds = (offer.content_chest != 0) + !offer.content_currency.empty() + !offer.content_items.empty();
    if (kinds > 1 || offer.category == "SpecialOffer")
        return MultipleItemTemplateVC.Get();
    return SingleItemTemplateVC.Get();
}

} // namespace Stonefray::Purchasing
