/*
 * Loads the offers on sale, wraps each as an item with its price text, and passes purchases to the
 * backend one at a time. Refresh empties the catalogue and asks for the offers; SetupOffers fills
 * it from the answer and raises OnInitialised. Items point at rows of the global configuration,
 * which SetupOffers edits in place. A purchase goes from the item to BuyVirtualCurrencyItem, whose
 * stored callback also marks that one is under way.
 */
#include "frontend/shop/PurchaseManager.h"

#include "backend/core/GameSparksMessageCentre.h"
#include "data/CurrencyText.h"
#include "data/GlobalConfig.h"
#include "data/tables/AvailableOffersTable.h"
#include "data/tables/OffersTable.h"
#include "engine/core/Scenes.h"
#include "foundation/Translation.h"
#include "ui/screens/MainFrameController.h"

#include <charconv>

namespace Stonefray {

namespace Purchasing {

using ErrorType = PurchaseError::ErrorType;
using ShopCategories::ItemCategory;

namespace {

bool SameButForCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

std::optional<int> ParseInt32(std::string_view text) {
    int value = 0;
    // The whole text must be a number that fits: "500" gives 500, while "x 500", "12a", an empty
    // text and an overflow give nothing.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

/// Only the first currency is charged, so that one is the price shown.
std::string CostTextOf(const OfferRow& offer) {
    if (offer.currency_cost.empty())
        return "";
    const auto& [code, amount] = *offer.currency_cost.begin();
    return amount <= 0 ? "Free" : StringUtils::FormatCurrencyString(code, amount);
}

} // namespace

std::string PurchasableItem::PrevCostString() const {
    if (Offer->prev_cost_iap.empty())
        return "";
    const PurchaseManager* manager = PurchaseManager::Instance();
    // The former price is the current price text of another offer, so it is empty when the
    // catalogue lacks that offer.
    const PurchasableItem* previous = manager ? manager->GetItem(Offer->prev_cost_iap) : nullptr;
    return previous ? previous->CostString() : "";
}

std::string PurchasableItem::ItemName() const {
    const std::string* title = Offer->GetMeta("title");
    return title ? *title : "";
}

ItemCategory PurchasableItem::Category() const {
    // Compared without regard to case, so "dailydeal" still finds DailyDeal.
    for (const auto& entry : EnumEntries(ItemCategory{}))
        if (SameButForCase(entry.name, Offer->category))
            return entry.value;
    Log::Warning("Item {} has unknown category {}", ItemId(), Offer->category);
    return ItemCategory::SpecialOffer;
}

void VirtualCurrencyItem::Purchase(PurchaseCallback onComplete) {
    if (PurchaseManager* manager = PurchaseManager::Instance())
        manager->BuyVirtualCurrencyItem(ItemId(), std::move(onComplete));
}

PurchaseManager* PurchaseManager::Instance() {
    if (!s_instance)
        s_instance = Scenes::Find<PurchaseManager>(Search::IncludeInactive);
    return s_instance.Get();
}

void PurchaseManager::Awake() {
    // Instance() may already have found this very component before it woke, so only a different
    // one makes this a duplicate. The duplicate leaves before m_Started is set, and so never loads
    // a catalogue.
    if (s_instance && s_instance.Get() != this) {
        Log::Info("Destroy redundant PurchaseManager");
        Destroy(&Owner());
        return;
    }
    s_instance = this;
    // Detached first, so that it does not depend on a parent that belongs to the scene.
    Owner().SetParent(nullptr);
    Scenes::MakePersistent(Owner());
    GameSparksMessageCentre::OnForceReloginMessage.Add(this, &PurchaseManager::OnForcedLogin);
    Refresh();
    m_Started = true;
}

void PurchaseManager::OnEnable() {
    // The enabling that follows creation has just loaded the catalogue.
    if (m_EnabledSinceStart)
        RefreshAvailableOffers();
    m_EnabledSinceStart = m_Started;
}

void PurchaseManager::OnDestroy() {
    GameSparksMessageCentre::OnForceReloginMessage.Remove(this, &PurchaseManager::OnForcedLogin);
}

// The pointer is good only until the next load empties the catalogue; use ShareItem to hold an
// item for longer.
PurchasableItem* PurchaseManager::GetItem(const std::string& id) const {
    const std::shared_ptr<PurchasableItem>* item = m_Items.Find(id);
    return item ? item->get() : nullptr;
}

std::shared_ptr<PurchasableItem> PurchaseManager::ShareItem(const std::string& id) const {
    const std::shared_ptr<PurchasableItem>* item = m_Items.Find(id);
    return item ? *item : nullptr;
}

void PurchaseManager::Refresh() {
    // IsInitialised stays false, and the catalogue empty, until an answer with offers arrives.
    m_offersInitialized = false;
    m_Items = {};
    m_TimedOffers = {};
    BackendWrapper::Purchasing::GetOffers({this, &PurchaseManager::SetupOffers});
}

void PurchaseManager::RefreshAvailableOffers() {
    if (m_Started)
        Refresh();
}

void PurchaseManager::OnForcedLogin(const BackendMessage&) {
    Refresh();
}

void PurchaseManager::SetupOffers(const AvailableOffersTable* availableOffers) {
    if (!availableOffers)
        return;
    // Cleared again because two loads may overlap, and each answer must replace the catalogue
    // rather than add to it.
    m_Items = {};
    m_TimedOffers = {};
    OffersTable& offers = GlobalConfig::Instance()->OffersTable();
    for (const auto& [id, available] : availableOffers->Table()) {
        OfferRow* offer = offers.GetMutableRow(id);
        // An offer that the server lists but the configuration lacks cannot be shown or sold, so
        // it is skipped.
        if (!offer)
            continue;
        if (id.starts_with(DailyDealOfferPrefix)) {
            // The server sets a daily deal's price and contents; whoever reads the row later sees them.
            offer->currency_cost = available.currency_cost;
            offer->content_items = available.content_items;
            offer->content_currency = available.content_currency;
            offer->meta = available.meta;
        }
        // Must follow the copying of a daily deal's meta, which would overwrite the result. A
        // count of 1500 becomes "x 1,500"; that no longer parses as a number, so a later load
        // leaves the edited row as it is.
        if (std::string* value = offer->meta.Find("value_text"))
            if (const std::optional<int> number = ParseInt32(*value))
                *value = Format("x {0:N0}", *number);
        AddItem(*offer);
    }
    // Set before the event, so that listeners already see a complete catalogue.
    m_offersInitialized = true;
    OnInitialised();
}

void PurchaseManager::AddItem(const OfferRow& offer) {
    auto item = std::make_shared<VirtualCurrencyItem>(&offer);
    item->SetCostString(CostTextOf(offer));
    m_Items.Set(offer.offer_id, item);
    // Both catalogues share the one item, so a timed offer has the same price text in each.
    if (offer.lifetime_hours > 0)
        m_TimedOffers.Set(offer.offer_id, item);
}

void PurchaseManager::BuyVirtualCurrencyItem(const std::string& itemId, PurchaseCallback onComplete) {
    // The refused caller gets its answer at once, and the running purchase keeps its own callback.
    if (m_currentPurchaseCallback)
        return onComplete(PurchaseError("Already purchasing an item", ErrorType::AlreadyPurchasing));
    m_currentPurchaseCallback = onComplete;
    const PurchasableItem* item = GetItem(itemId);
    // Frees the slot before reporting, so the callback may start another purchase. It captures
    // locals by reference and must not outlive this call.
    const auto fail = [&](PurchaseError error) {
        m_currentPurchaseCallback = nullptr;
        onComplete(error);
    };
    if (!item)
        return fail(PurchaseError("Missing item details", ErrorType::UnknownItem));
    if (!dynamic_cast<const VirtualCurrencyItem*>(item))
        return fail(PurchaseError("Item is not a virtual currency purchase", ErrorType::Other));
    const PurchaseCallback completion(this, [this](const std::optional<PurchaseError>& error) {
        // The slot is emptied before the callback runs; otherwise a purchase begun from within it
        // would be refused as already purchasing.
        const PurchaseCallback finished = std::exchange(m_currentPurchaseCallback, nullptr);
        finished(error);
    });
    if (item->Category() == ItemCategory::DailyDeal)
        BackendWrapper::Purchasing::ProcessDailyDealPurchase(*item->Offer, completion);
    else
        BackendWrapper::Purchasing::ProcessCurrencyPurchase(*item->Offer, 1, completion);
}

} // namespace Purchasing

void RefreshAvailableOffers::Awake() {
    Purchasing::PurchaseManager* manager = Purchasing::PurchaseManager::Instance();
    // A manager that has not started yet loads the catalogue in its own Awake, so asking here as
    // well would load it twice.
    if (manager && manager->Started())
        manager->Refresh();
}

void PurchasingUI::OnPurchaseInitiated() {
    if (MainFrameController* frame = MainFrameController::Instance())
        frame->SetInputOverride(false, true);
}

void PurchasingUI::OnPurchaseFinished() {
    if (MainFrameController* frame = MainFrameController::Instance())
        frame->SetInputOverride(true, false);
}

} // namespace Stonefray
