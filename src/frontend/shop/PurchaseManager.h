#pragma once

#include "backend/wrappers/Purchasing.h"
#include "data/tables/OffersTable.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "ui/binding/DataSource.h"

#include <memory>

namespace Stonefray {

class BackendMessage;

namespace Purchasing {

class ShopConfig;
namespace ShopCategories {
/// The names are also the category texts of the offers table.
enum class ItemCategory { DiamondPack, CoinPack, SpecialOffer, DailyDeal, Chests, MilestoneOffer, StarterPackOffer };
DESCRIBE_ENUM(ItemCategory, DiamondPack, CoinPack, SpecialOffer, DailyDeal, Chests, MilestoneOffer, StarterPackOffer);
} // namespace ShopCategories

using PurchaseCallback = BackendWrapper::Purchasing::PurchaseCallback;

/// One offer that the shop can sell.
class PurchasableItem {
public:
    explicit PurchasableItem(const OfferRow* offer) : Offer(offer) {}
    virtual ~PurchasableItem() = default;

    virtual const std::string& CostString() const { return m_CostString; }
    virtual void SetCostString(std::string cost) { m_CostString = std::move(cost); }
    /// The price of the offer that the row names as this one's former price; empty without one.
    virtual std::string PrevCostString() const;
    virtual void Purchase(PurchaseCallback onComplete) = 0;

    const std::string& ItemId() const { return Offer->offer_id; }
    std::string ItemName() const;
    /// A category text that names none counts as a special offer.
    ShopCategories::ItemCategory Category() const;

    /// The designers' row, kept by the configuration.
    const OfferRow* Offer;

private:
    std::string m_CostString;
};

/// An offer paid for with coins or gems.
class VirtualCurrencyItem : public PurchasableItem {
public:
    using PurchasableItem::PurchasableItem;
    void Purchase(PurchaseCallback onComplete) override;
};

/// The catalogue of offers that the player may buy now, and the one purchase that may be under way. There is one,
/// kept across scene loads; the front end's scene brings it once the player has signed in.
class PurchaseManager : public Component {
public:
    static constexpr std::string_view DailyDealOfferPrefix = "daily_deal";
    using Catalogue = OrderedMap<std::string, std::shared_ptr<PurchasableItem>>;

    /// The registered one; until there is one, whatever the loaded scenes hold, which may be none.
    static PurchaseManager* Instance();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    bool IsInitialised() const { return m_offersInitialized; }
    const Catalogue& Items() const { return m_Items; }
    void SetItems(Catalogue items) { m_Items = std::move(items); }
    const Catalogue& TimedOffers() const { return m_TimedOffers; }
    void SetTimedOffers(Catalogue items) { m_TimedOffers = std::move(items); }
    PurchasableItem* GetItem(const std::string& id) const;
    /// The same, kept alive by whoever holds it while a later load replaces the catalogue.
    std::shared_ptr<PurchasableItem> ShareItem(const std::string& id) const;

    void Refresh();
    /// Reloads once the first load has been started.
    void RefreshAvailableOffers();
    void SetupOffers(const AvailableOffersTable* availableOffers);
    void BuyVirtualCurrencyItem(const std::string& itemId, PurchaseCallback onComplete);
    bool Started() const { return m_Started; }

    /// Raised each time a catalogue has been loaded.
    Event<> OnInitialised;

private:
    void OnForcedLogin(const BackendMessage& message);
    void AddItem(const OfferRow& offer);

    static inline thread_local Ref<PurchaseManager> s_instance;

    Catalogue m_Items, m_TimedOffers;
    bool m_offersInitialized = false;
    PurchaseCallback m_currentPurchaseCallback;
    bool m_Started = false;
    bool m_EnabledSinceStart = false;

    DESCRIBE(PurchaseManager, Component);
};

} // namespace Purchasing

/// Reloads the catalogue as the screen that holds it opens.
class RefreshAvailableOffers : public Component {
public:
    void Awake() override;

    DESCRIBE(RefreshAvailableOffers, Component);
};

/// Holds the front end still, with the spinner shown, while a purchase is under way.
class PurchasingUI : public Component {
public:
    void OnPurchaseInitiated();
    void OnPurchaseFinished();

    DESCRIBE(PurchasingUI, Component, OnPurchaseInitiated, OnPurchaseFinished);
};

/// For bindings that follow changes to the economy; nothing sets it yet.
struct EconomyDataSource : DataSource<EconomyDataSource> {
    DataValue<int> Version;

    DESCRIBE(EconomyDataSource, IDataSource, Version);
};

} // namespace Stonefray
