#pragma once

// The shop screen: the catalogue grouped into categories, each a box with a banner and its entries. It is rebuilt
// from scratch each time a catalogue load completes.

#include "engine/core/GameObject.h"
#include "frontend/shop/ShopConfig.h"

namespace Stonefray {

class Image;
class Label;
class StonefrayUser;

class ShopCategoryContainer : public Component {
public:
    using ItemCategory = Purchasing::ShopConfig::ItemCategory;
    using Items = std::vector<std::shared_ptr<Purchasing::PurchasableItem>>;

    void Configure(ItemCategory category, Purchasing::ShopConfig& shopConfig, Items items);
    /// The time left of the first deal that has any; it is not counted down.
    void SetDailyDealTime(const StonefrayUser& user, const Items& items);

    ItemCategory Category() const { return m_Category; }
    void SetCategory(ItemCategory category) { m_Category = category; }

private:
    Ref<Label> BannerText, BannerSubText;
    Ref<Image> BannerImage;
    Ref<GameObject> ButtonContainer;
    ItemCategory m_Category = ItemCategory::SpecialOffer;
    std::vector<Ref<ShopItem>> m_buttons;

    DESCRIBE(ShopCategoryContainer, Component, BannerText, BannerSubText, BannerImage, ButtonContainer);
};

class ShopScreenController : public Component {
public:
    using ItemCategory = Purchasing::ShopConfig::ItemCategory;

    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

    void OnPurchaseManagerInit();
    /// By category, in the catalogue's order; offers hidden from the shop are left out.
    OrderedMap<ItemCategory, ShopCategoryContainer::Items> GetSortedItems() const;
    void RemoveStaleChildren();

private:
    Ref<GameObject> CategoryRoot;
    Ref<Purchasing::ShopConfig> Config;
    Ref<GameObject> LoadingSpinner;
    Ref<GameObject> SeasonPassTemplate;
    std::vector<Ref<ShopCategoryContainer>> m_categoryContainers;

    DESCRIBE(ShopScreenController, Component, CategoryRoot, Config, LoadingSpinner, SeasonPassTemplate);
};

} // namespace Stonefray
