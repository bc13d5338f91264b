#include "server/rules/Offers.h"

#include "data/tables/AvailableOffersTable.h"
#include "data/tables/GameTables.h"
#include "data/tables/OffersTable.h"
#include "server/rules/Economy.h"
#include "server/rules/Rules.h"
#include "server/rules/Seasons.h"
#include "server/storage/Account.h"

namespace Stonefray::Server {
namespace {

constexpr int MaxQuantity = 100;
/// How many of the daily deals the shop holds on one day.
constexpr std::int64_t DailyDealsShown = 3;
/// A new player spends a first day learning the game before any bundle is put before them.
constexpr std::int64_t TimedOffersStartAfter = 24 * 3600;

bool IsDailyDeal(const OfferRow& offer) {
    return offer.offer_id.starts_with("daily_deal") && offer.lifetime_hours > 0;
}

/// When a timed offer other than a daily deal opens: once, on the account's second day.
std::int64_t Start(const Account& account) {
    return account.created + TimedOffersStartAfter;
}

/// 0 for never. A daily deal comes round again; any other timed offer runs once, from its start.
std::int64_t Expiry(const OfferRow& offer, const Account& account, std::int64_t now) {
    const std::int64_t lifetime = std::int64_t{offer.lifetime_hours} * 3600;
    if (lifetime <= 0)
        return 0;
    return IsDailyDeal(offer) ? (now / lifetime + 1) * lifetime : Start(account) + lifetime;
}

/// The daily deals take turns: each day shows the next few of them in the table's order, wrapping round. With more
/// deals than two days' worth, no deal is shown on two days running, so its day's cooldown has always passed when
/// it comes back.
bool IsDealOfTheDay(const OffersTable& offers, const OfferRow& deal, std::int64_t now) {
    std::vector<const OfferRow*> deals;
    for (const auto& [id, offer] : offers.Table())
        if (IsDailyDeal(offer))
            deals.push_back(&offer);
    const auto count = static_cast<std::int64_t>(deals.size());
    const std::int64_t day = now / (std::int64_t{deal.lifetime_hours} * 3600);
    for (std::int64_t slot = 0; slot < std::min(DailyDealsShown, count); ++slot)
        if (deals[static_cast<size_t>((day * DailyDealsShown + slot) % count)] == &deal)
            return true;
    return false;
}

bool IsAvailable(const OffersTable& offers, const OfferRow& offer, const Account& account, std::int64_t now) {
    const std::int64_t expiry = Expiry(offer, account, now);
    if (Seasons::IsPassOffer(offer) && Seasons::HoldsPass(account))
        return false;
    if (offer.IsIAP() || offer.currency_cost.empty() || (expiry != 0 && now >= expiry))
        return false;
    if (IsDailyDeal(offer))
        return IsDealOfTheDay(offers, offer, now);
    return offer.lifetime_hours <= 0 || now >= Start(account);
}

/// The items that the player would receive, by the ids the game knows them by.
OrderedMap<std::string, int> ContentOf(const OfferRow& offer, const Account& account) {
    OrderedMap<std::string, int> items;
    for (const auto& [content, count] : offer.content_items)
        items.Set(Seasons::ContentItem(account, content), count);
    return items;
}

const OfferRow& RequireOffer(const Request& request, const std::string& offerId) {
    const OfferRow* offer = request.Tables().OffersTable().GetRow(offerId);
    Require(offer && IsAvailable(request.Tables().OffersTable(), *offer, request.account, request.Now()),
            "That offer is no longer available.");
    Require(offer->CooldownRemaining(request.account.lastPurchases.ValueOr(offerId), request.Now()) <= 0,
            "You can't buy that again yet.");
    return *offer;
}

void Purchase(Request& request, const OfferRow& offer, const std::string& namedCurrency, std::int64_t quantity) {
    Seasons::KeepCurrent(request.account, request.Tables(), request.Now());
    const auto& [currency, price] = *offer.currency_cost.begin();
    Require(namedCurrency == currency, "The price has changed.");
    Spend(request.account, currency, price * quantity);
    for (const auto& [content, amount] : offer.content_currency)
        GrantCurrency(request.account, content, amount * quantity);
    for (const auto& [content, count] : offer.content_items)
        Grant(request.account, request.Tables(), Seasons::ContentItem(request.account, content), count * quantity);
    if (offer.content_chest != 0)
        GrantItem(request.account, request.Tables(), offer.content_chest, quantity);
    request.account.lastPurchases[offer.offer_id] = request.Now();
    if (Seasons::IsPassOffer(offer))
        Seasons::OnPassBought(request);
}

} // namespace

Json AvailableOffers(const Realm& realm, const Account& account) {
    const std::int64_t now = realm.store.Now();
    Json offers = Json::object();
    const OffersTable& table = realm.Tables().OffersTable();
    for (const auto& [id, offer] : table.Table())
        if (IsAvailable(table, offer, account, now))
            offers[id] = JsonSerializer::Write(
                AvailableOfferRow{id, Expiry(offer, account, now), account.lastPurchases.ValueOr(id),
                                  offer.currency_cost, offer.content_currency, ContentOf(offer, account), offer.meta});
    return offers;
}

void Rules::GetOffers(Request& request) {
    request.scriptData["offers"] = AvailableOffers(request.realm, request.account);
}

void Rules::BuyVirtualGoods(Request& request) {
    const OfferRow& offer = RequireOffer(request, request.Text("shortCode"));
    const int quantity =
        request.Int("quantity", 1, offer.purchase_cooldown == 0 && !Seasons::IsPassOffer(offer) ? MaxQuantity : 1);
    Purchase(request, offer, request.Text("currencyShortCode"), quantity);
}

void Rules::DailyDealPurchase(Request& request) {
    // The table alone says what is charged and given. The cost that was sent only shows what the player agreed to.
    const OfferRow& offer = RequireOffer(request, request.Text("OfferId"));
    Require(request.Int("Cost") == offer.currency_cost.begin()->second, "The price has changed.");
    Purchase(request, offer, request.Text("Currency"), 1);
}

} // namespace Stonefray::Server
