#pragma once

// One entry of the shop: an offer's name, picture, value and price, and the purchase behind its button. While the
// purchase runs the front end is held still; it is let go when the answer comes, whatever became of the entry.

#include "engine/core/AuthoredEvent.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "frontend/shop/PurchaseManager.h"

#include <memory>

namespace Stonefray {

class Animator;
class BasicButton;
class Image;
class Label;
namespace Purchasing {
class ShopConfig;
}

class ShopItem : public Component {
public:
    void Awake() override;
    void OnDisable() override;

    /// Fills the entry; false if it cannot show the offer.
    virtual bool Configure(std::shared_ptr<Purchasing::PurchasableItem> item, Purchasing::ShopConfig* shopConfig);
    /// Buys the offer, unless it was bought too lately to be bought again.
    virtual void OnButtonClicked();

    void PopulateUI();
    void SetVisual(const std::string& imageItemId, const std::string& countString);
    bool OnCooldown() const;
    Purchasing::PurchasableItem* Item() const { return m_item.get(); }

    /// Raised after a purchase has gone through, before the authored one.
    Event<> OnPurchaseCompleteSuccess;

protected:
    void Buy();

    Ref<Label> NameString, ValueString, CostString, PrevCostString;
    Ref<BasicButton> CostStringButton;
    Ref<GameObject> PrevCostStringRoot;
    Ref<Image> Image;
    Ref<Animator> _Animator;
    AuthoredEvent OnPurchaseSuccess;

    std::shared_ptr<Purchasing::PurchasableItem> m_item;
    Ref<PurchasingUI> m_purchasingUI;
    Ref<Purchasing::ShopConfig> m_shopConfig;

private:
    Routine Purchase();
    void Finish(const std::optional<Purchasing::PurchaseError>& error);

    /// Between holding the front end and sending the request.
    bool m_Holding = false;

    DESCRIBE(ShopItem, Component, NameString, ValueString, CostString, PrevCostString, CostStringButton,
             PrevCostStringRoot, Image, _Animator, OnPurchaseSuccess, OnButtonClicked);
};

/// An entry paid for with coins or gems: it checks the balance first and, unless the offer is free, asks.
class ShopItemVirtual : public ShopItem {
public:
    void OnButtonClicked() override;

private:
    std::string ConfirmationTerm = "TEXT_BUY_SHOP_ITEM";
    std::string ConfirmPopupId = "ConfirmPurchasePopup";

    DESCRIBE(ShopItemVirtual, ShopItem, ConfirmationTerm, ConfirmPopupId);
};

/// A fixed entry, not one of a category: the entry among its children shows the catalogue's offer of `OfferId`, and
/// stays empty while the catalogue is loading.
class SpecifyShopItemVirtual : public Component {
public:
    void Awake() override;

private:
    std::string OfferId;
    Ref<Purchasing::ShopConfig> ShopConfig;
    Ref<ShopItemVirtual> m_shopItemVirtual;

    DESCRIBE(SpecifyShopItemVirtual, Component, OfferId, ShopConfig);
};

/// An entry of an offer with several kinds of content. Its children named after offers are the panels of those
/// offers; the one of this offer shows, with the price.
class ShopItemBundle : public ShopItem {
public:
    void Update() override;

    bool Configure(std::shared_ptr<Purchasing::PurchasableItem> item, Purchasing::ShopConfig* shopConfig) override;
    /// None without an item.
    const OfferRow* CurrentOffer() const { return m_item ? m_item->Offer : nullptr; }

private:
    void ShowWithPrice(GameObject& panel);
    void ShowTimeLeft();

    Ref<Label> BundleNoteText, ExtraValueText, BuyButtonPrice;
    Ref<GameObject> ValueStampRoot, DiscountLayout;
    std::vector<Ref<GameObject>> OfferTemplates;
    float m_refreshTime = 0;

    DESCRIBE(ShopItemBundle, ShopItem, BundleNoteText, ExtraValueText, BuyButtonPrice, ValueStampRoot, DiscountLayout,
             OfferTemplates);
};

} // namespace Stonefray
