#pragma once

// The offers of the shop's catalogue that the backend has opened to one player, at that player's price.

#include "data/tables/DataTable.h"

namespace Stonefray {

struct AvailableOfferRow {
    std::string offer_id;
    /// Both in Unix seconds.
    std::int64_t expires = 0;
    std::int64_t lastPurchased = 0;
    /// The player's own price and content.
    OrderedMap<std::string, int> currency_cost;
    OrderedMap<std::string, int> content_currency;
    OrderedMap<std::string, int> content_items;
    OrderedMap<std::string, std::string> meta;
    JSON_FIELDS(offer_id, expires, lastPurchased, currency_cost, content_currency, content_items, meta);

    static constexpr std::string_view TableName = "AvailableOffersTable";
    const std::string& Id() const { return offer_id; }
    void SetId(const std::string& id) { offer_id = id; }
};

class AvailableOffersTable : public DataTable<AvailableOfferRow, std::string> {
public:
    using AvailableOffer = AvailableOfferRow;
};

} // namespace Stonefray
