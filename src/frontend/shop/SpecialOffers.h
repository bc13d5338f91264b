#pragma once

// A running timed offer, other than a daily deal, is put before the player as the hub opens: at most once a day, by
// a preference that remembers when. The popup shows the offer as the shop's bundle entry does, and buys it the same
// way.

#include "frontend/hub/ForcedPopups.h"
#include "frontend/shop/PurchaseManager.h"

namespace Stonefray {

class MenuScreen;
class ShopItemBundle;
namespace Purchasing {
class ShopConfig;
}

class SpecialBundlePopup : public Component {
public:
    /// The callback runs once, when the popup closes.
    void Show(const std::string& offerId, Callback<> onDismissed);
    void UI_Purchase();
    void OnPurchaseSuccessClosed();

private:
    void OnClosed() { std::exchange(m_onDismissed, {})(); }

    Ref<MenuScreen> BaseScreen;
    Ref<ShopItemBundle> BundleDisplay;
    Ref<Purchasing::ShopConfig> Config;
    Callback<> m_onDismissed;

    DESCRIBE(SpecialBundlePopup, Component, BaseScreen, BundleDisplay, Config, UI_Purchase, OnPurchaseSuccessClosed);
};

class ShowSpecialOfferPopup : public ForcedPopup {
public:
    static constexpr std::string_view KeyName = "special_offer_last_shown_seconds";

    void OnEnable() override { LoadLastShownTime(); }
    bool ShouldShow() override;
    void Show(Callback<> onComplete) override;

    /// The timed offers that still run, daily deals left out.
    Purchasing::PurchaseManager::Catalogue GetNonExpiredSpecialOffers() const;
    std::int64_t SecondsSinceLastShown() const;
    void LoadLastShownTime();
    void SaveLastShownTime();

private:
    Ref<SpecialBundlePopup> SpecialOffer;
    int HourDelayBetweenShows = 24;
    /// Server time, in Unix seconds.
    std::int64_t m_lastShownTimeSeconds = 0;

    DESCRIBE(ShowSpecialOfferPopup, ForcedPopup, SpecialOffer, HourDelayBetweenShows);
};

} // namespace Stonefray
