/*
 * Turns the purchase manager's catalogue into the boxes and entries of the shop. OnEnable shows a
 * spinner while the manager is not initialised, Start subscribes to catalogue loads, and
 * OnPurchaseManagerInit builds: it groups the offers, has a box made and filled for each group the
 * config has a template for, then orders the boxes by priority. The old children are cleared
 * first, so boxes of two loads never stand side by side.
 */
#include "frontend/shop/ShopScreen.h"

#include "data/GlobalConfig.h"
#include "data/profile/StonefrayUser.h"
#include "data/tables/OffersTable.h"
#include "engine/core/Text.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "foundation/SceneObjects.h"
#include "foundation/TimeUtil.h"
#include "frontend/shop/ShopItem.h"
#include "ui/widgets/Widgets.h"

#include <algorithm>

namespace Stonefray {

using Purchasing::PurchaseManager;

namespace {

// Compared with the category's untranslated name, so the match does not depend on the player's
// language.
constexpr std::string_view DailyDealBanner = "LABEL_DAILY_DEAL";

// A lifetime of 0 hours means that the offer never runs out, so the user's timer is not asked.
// With a lifetime of 24, the offer counts as expired from the moment its time left reaches zero.
bool HasExpired(const Purchasing::PurchasableItem& item, const StonefrayUser& user) {
    return item.Offer->lifetime_hours != 0 && user.GetTimeUntilOfferExpires(item.ItemId()) <= TimeSpan();
}

} // namespace

// The items come by value because they are sorted here, which leaves the caller's list as it was.
// A category unknown to the config keeps its number but gets no banner and no entries.
void ShopCategoryContainer::Configure(ItemCategory category, Purchasing::ShopConfig& shopConfig, Items items) {
    SetCategory(category);
    const Purchasing::ShopConfig::CategoryInfo* info = shopConfig.GetCategoryInfo(category);
    if (!info)
        return;
    const StonefrayUser& user = StonefrayUser::GetLocalUser();
    SetRawText(BannerText, GetTranslationIfAvailable(info->Name));
    if (info->Name == DailyDealBanner)
        SetDailyDealTime(user, items);
    else
        SetRawText(BannerSubText, GetTranslationIfAvailable(info->BannerSubText));
    SetSprite(BannerImage.Get(), info->BannerImage.Get());

    // Lower case makes the order ignore capitals: "Pack_B" comes after "pack_a", though plain byte
    // order would put it first.
    std::ranges::stable_sort(
        items, [](const auto& a, const auto& b) { return Text::ToLower(a->ItemId()) < Text::ToLower(b->ItemId()); });
    for (const auto& item : items) {
        if (HasExpired(*item, user))
            continue;
        const ShopItem* itemTemplate = shopConfig.GetItemTemplate(*item);
        if (!itemTemplate) {
            Log::Error("No shop entry template for offer {}", item->ItemId());
            continue;
        }
        ShopItem* entry = Instantiate(itemTemplate, ButtonContainer ? ButtonContainer.Get() : &Owner());
        // Named after its offer, so that a journey or a developer can find it.
        entry->Owner().SetName(item->ItemId());
        entry->Owner().SetActive(true);
        // An entry that cannot show its offer is destroyed at once and never joins the list, so no
        // half-filled copy of the template is left in the box.
        if (entry->Configure(item, &shopConfig))
            m_buttons.push_back(entry);
        else
            Destroy(&entry->Owner());
    }
    if (ButtonContainer)
        Layout::Rebuild(*ButtonContainer);
}

void ShopCategoryContainer::SetDailyDealTime(const StonefrayUser& user, const Items& items) {
    for (const auto& item : items)
        if (const TimeSpan left = user.GetTimeUntilOfferExpires(item->ItemId()); left != TimeSpan())
            return SetRawText(BannerSubText, TimeUtil::FormatRemainingTime(left));
}

void ShopScreenController::OnEnable() {
    const PurchaseManager* manager = PurchaseManager::Instance();
    if (manager && manager->IsInitialised())
        return;
    if (LoadingSpinner)
        LoadingSpinner->SetActive(true);
    RemoveStaleChildren();
}

void ShopScreenController::Start() {
    PurchaseManager* manager = PurchaseManager::Instance();
    if (!manager)
        return;
    // Every later load rebuilds the shop, even when the first one was ready before the screen.
    manager->OnInitialised.Add(this, &ShopScreenController::OnPurchaseManagerInit);
    // A load that finished before the subscription will not be announced again, so the first build
    // is started by hand.
    if (manager->IsInitialised())
        OnPurchaseManagerInit();
}

void ShopScreenController::OnDestroy() {
    // The manager can outlive the screen and would otherwise call a destroyed one at its next
    // load; it may also be gone first, hence the check.
    if (PurchaseManager* manager = PurchaseManager::Instance())
        manager->OnInitialised.Remove(this, &ShopScreenController::OnPurchaseManagerInit);
}

// The children go immediately, so that they no longer take up sibling positions when a rebuild
// numbers its new boxes from 0.
void ShopScreenController::RemoveStaleChildren() {
    if (CategoryRoot)
        DestroyAllChildrenImmediate(CategoryRoot.Get());
    m_categoryContainers.clear();
}

OrderedMap<ShopScreenController::ItemCategory, ShopCategoryContainer::Items>
ShopScreenController::GetSortedItems() const {
    OrderedMap<ItemCategory, ShopCategoryContainer::Items> groups;
    if (const PurchaseManager* manager = PurchaseManager::Instance())
        for (const auto& [id, item] : manager->Items()) {
            // Only the exact text "False" hides an offer. One without this entry, or with "false",
            // is shown.
            const std::string* shown = item->Offer->GetMeta("show_in_shop");
            if (!shown || *shown != "False")
                groups[item->Category()].push_back(item);
        }
    return groups;
}

void ShopScreenController::OnPurchaseManagerInit() {
    RemoveStaleChildren();
    if (!CategoryRoot || !Config)
        return;
    GameObject* seasonPass = nullptr;
    if (SeasonPassTemplate && !StonefrayUser::GetLocalUser().Season.HasPremium() &&
        GlobalConfig::Instance()->SeasonDaysRemaining() > 0) {
        seasonPass = Instantiate(SeasonPassTemplate.Get(), CategoryRoot.Get());
        seasonPass->SetActive(true);
    }
    std::vector<std::pair<int, ShopCategoryContainer*>> containers;
    for (auto& [category, items] : GetSortedItems()) {
        const Purchasing::ShopConfig::CategoryInfo* info = Config->GetCategoryInfo(category);
        if (items.empty() || !info || !info->CategoryContainerTemplate)
            continue;
        ShopCategoryContainer* container = Instantiate(info->CategoryContainerTemplate.Get(), CategoryRoot.Get());
        container->Owner().SetActive(true);
        container->Configure(category, *Config, items);
        containers.emplace_back(info->Priority, container);
    }
    // Lower priorities come first and ties keep the order of the groups: 20, 10, 10 becomes 10,
    // 10, 20 with the two tens unswapped.
    std::ranges::stable_sort(containers, {}, &std::pair<int, ShopCategoryContainer*>::first);
    for (size_t index = 0; index < containers.size(); ++index) {
        containers[index].second->Owner().SetSiblingIndex(static_cast<int>(index));
        m_categoryContainers.push_back(containers[index].second);
    }
    // Placed last, because numbering the boxes from 0 pushes the pass behind them. With three
    // boxes at 0, 1 and 2, this puts the pass at 0 and moves them to 1, 2 and 3.
    if (seasonPass)
        seasonPass->SetSiblingIndex(0);
    Layout::Rebuild(*CategoryRoot);
    if (LoadingSpinner)
        LoadingSpinner->SetActive(false);
}

} // namespace Stonefray
