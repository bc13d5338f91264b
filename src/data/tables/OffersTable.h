#pragma once

// The shop's catalogue. The offers that the backend has opened to one player are in AvailableOffersTable.h.

#include "data/tables/DataTable.h"

namespace Stonefray {

struct OfferRow {
    struct ShowItem {
        std::string imageId;
        std::string quantityText;
        JSON_FIELDS(imageId, quantityText);
    };

    std::string offer_id;
    std::string reference_name;
    /// The store's product id, for an offer bought with real money.
    std::string cost_iap;
    OrderedMap<std::string, int> currency_cost;
    /// Hours before it can be bought again.
    int purchase_cooldown = 0;
    std::string prev_cost_iap;
    OrderedMap<std::string, int> content_currency;
    /// Keyed by an item id in decimal, or by a text id.
    OrderedMap<std::string, int> content_items;
    int content_chest = 0;
    std::string category;
    OrderedMap<std::string, std::string> meta;
    std::vector<ShowItem> show_items;
    /// 0 or less for an offer that is not timed.
    int lifetime_hours = 0;
    JSON_FIELDS(offer_id, reference_name, cost_iap, currency_cost, purchase_cooldown, prev_cost_iap, content_currency,
                content_items, content_chest, category, meta, show_items, lifetime_hours);

    static constexpr std::string_view TableName = "OffersTable";
    const std::string& Id() const { return offer_id; }
    void SetId(const std::string& id) { offer_id = id; }

    bool IsIAP() const { return !cost_iap.empty(); }
    const std::string* GetMeta(std::string_view key) const { return meta.Find(key); }
    /// In seconds, negative once it has passed. Both times are Unix seconds.
    std::int64_t CooldownRemaining(std::int64_t lastPurchased, std::int64_t now) const {
        return purchase_cooldown == 0 ? 0 : lastPurchased + std::int64_t{purchase_cooldown} * 3600 - now;
    }
};

class OffersTable : public DataTable<OfferRow, std::string> {
public:
    using Offer = OfferRow;
};

} // namespace Stonefray
