#pragma once

// How the shop is laid out: its categories, each with a banner and the template of its box, the templates of single
// and several-item entries, and the pictures that offers name by text.

#include "engine/core/Asset.h"
#include "frontend/shop/PurchaseManager.h"

#include <vector>

namespace Stonefray {

class Sprite;
class ShopCategoryContainer;
class ShopItem;

namespace Purchasing {

class ShopConfig : public Asset {
public:
    using ItemCategory = ShopCategories::ItemCategory;

    struct CategoryInfo {
        ItemCategory Category = ItemCategory::SpecialOffer;
        /// Lower comes first.
        int Priority = 0;
        std::string Name;
        Ref<Sprite> BannerImage;
        std::string BannerSubText;
        Ref<ShopCategoryContainer> CategoryContainerTemplate;
        DESCRIBE_RECORD(CategoryInfo, Category, Priority, Name, BannerImage, BannerSubText, CategoryContainerTemplate);
    };

    struct ShopItemImage {
        std::string Name;
        Ref<Sprite> Image;
        DESCRIBE_RECORD(ShopItemImage, Name, Image);
    };

    /// The first entry of the category; none, with a warning, without one.
    const CategoryInfo* GetCategoryInfo(ItemCategory category) const;
    Sprite* GetItemImage(const std::string& imageName) const;
    /// An offer of several kinds of content, or a special offer, takes the several-item template.
    ShopItem* GetItemTemplate(const PurchasableItem& item) const;

    std::vector<CategoryInfo> Categories;
    Ref<ShopItem> SingleItemTemplateVC;
    Ref<ShopItem> MultipleItemTemplateVC;
    std::vector<ShopItemImage> ItemImages;

    DESCRIBE(ShopConfig, Asset, Categories, SingleItemTemplateVC, MultipleItemTemplateVC, ItemImages);
};

} // namespace Purchasing
} // namespace Stonefray
