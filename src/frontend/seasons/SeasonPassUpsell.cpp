/*
 * Sums the season's rewards by kind for the upsell screen and carries out the purchase of the
 * pass. Both sets of counters come from one walk over the reward table, which differs only in its
 * tier range and in the sides it includes. Buying runs in two steps: the first checks the offer,
 * the balance and the player's consent, and the second blocks input, sends the order and handles
 * the answer. The counters are snapshots, so they change only when a refresh is called.
 */
#include "frontend/seasons/SeasonPassUpsell.h"

#include "data/GlobalConfig.h"
#include "data/constants/Items.h"
#include "data/profile/StonefrayUser.h"
#include "data/tables/ItemTable.h"
#include "data/tables/OffersTable.h"
#include "data/tables/SeasonTables.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "foundation/Translation.h"
#include "frontend/shop/PurchaseManager.h"
#include "ui/screens/MainFrameController.h"
#include "ui/screens/MenuScreen.h"
#include "ui/screens/ScreenRegistry.h"
#include "ui/screens/StandardPopups.h"

namespace Stonefray {

namespace {

using Summary = SeasonPassUpsellDataSource::RewardSummary;

/// Each counter with the code or item type that feeds it.
constexpr std::pair<std::string_view, int Summary::*> Kinds[] = {
    {"gems", &Summary::totalDiamonds},        {"arena", &Summary::totalArenas},
    {"avatar", &Summary::totalAvatars},       {"banner", &Summary::totalBanners},
    {"arena_decal", &Summary::totalDecals},   {"emote", &Summary::totalEmotes},
    {"avatar_border", &Summary::totalFrames}, {"title", &Summary::totalTitles},
    {"hit_fx", &Summary::totalHitFX}};

} // namespace

void SeasonPassUpsellDataSource::Refresh() {
    DaysRemaining.SetValue(GlobalConfig::Instance()->SeasonDaysRemaining());
    // A pass that is not in the offers table is shown with a price of 0 instead of stopping the
    // refresh.
    const OfferRow* pass = GlobalConfig::Instance()->OffersTable().GetRow(SeasonPassPurchase::PassOfferId);
    PassPrice.SetValue(pass ? pass->currency_cost.ValueOr(Constants::GemsId) : 0);
    RefreshWillUnlockRewards();
    RefreshTotalRewards();
}

void SeasonPassUpsellDataSource::RefreshWillUnlockRewards() {
    const int current = StonefrayUser::GetLocalUser().Season.CurrentTier();
    // The value is the zero-based index of the last completed tier, while the summary's end is
    // exclusive. At current tier 5 the summary covers tiers 0 to 4 and the value is 4; at tier 0
    // nothing is summed and the value is -1.
    WillUnlockUpToTier.SetValue(current - 1);
    // Free rewards are left out because the player earns them without the pass.
    const Summary summary = GetRewardsSummary(0, current, false, true);
    WillUnlockValueDiamonds.SetValue(summary.totalDiamonds);
    WillUnlockArenasCount.SetValue(summary.totalArenas);
    WillUnlockAvatarCount.SetValue(summary.totalAvatars);
    WillUnlockBannerCount.SetValue(summary.totalBanners);
    WillUnlockDecalCount.SetValue(summary.totalDecals);
    WillUnlockEmoteCount.SetValue(summary.totalEmotes);
    WillUnlockFrames.SetValue(summary.totalFrames);
    WillUnlockHitFXCount.SetValue(summary.totalHitFX);
    WillUnlockTitleCount.SetValue(summary.totalTitles);
}

void SeasonPassUpsellDataSource::RefreshTotalRewards() {
    // Unlike the immediate unlocks, the totals take in the free side as well, over the whole
    // track.
    const Summary summary = GetRewardsSummary(0, -1, true, true);
    TotalDiamonds.SetValue(summary.totalDiamonds);
    TotalArenas.SetValue(summary.totalArenas);
    TotalAvatarCount.SetValue(summary.totalAvatars);
    TotalBanners.SetValue(summary.totalBanners);
    TotalEmotes.SetValue(summary.totalEmotes);
    TotalDecals.SetValue(summary.totalDecals);
    TotalFrames.SetValue(summary.totalFrames);
    TotalHitFXCount.SetValue(summary.totalHitFX);
    TotalTitleCount.SetValue(summary.totalTitles);
}

Summary SeasonPassUpsellDataSource::GetRewardsSummary(int startTier, int endTier, bool includeFree,
                                                      bool includePremium) {
    Summary summary;
    const SeasonRewardsTable& table = GlobalConfig::Instance()->SeasonRewardsTable();
    // The end is exclusive and cannot pass the table: with 50 tiers, -1 and 60 both become 50,
    // while 7 stays 7.
    const int end = std::min(endTier < 0 ? table.NumTiers() : endTier, table.NumTiers());
    for (int t = startTier; t < end; ++t) {
        const auto* rows = table.GetTierRewards(t);
        // A tier without rows yields an empty vector, so the loop simply skips it. The conditional
        // produces a temporary, which the range-for keeps alive until the loop ends. Each admitted
        // row is then tried against every kind, and those that do not match add 0.
        for (const SeasonRewardsTable::RewardData& row : rows ? *rows : std::vector<SeasonRewardsTable::RewardData>())
            if (row.Premium ? includePremium : includeFree)
                for (const auto& [code, counter] : Kinds)
                    summary.*counter += ItemCount(code, row);
    }
    return summary;
}

int SeasonPassUpsellDataSource::ItemCount(std::string_view codeOrType, const SeasonRewardsTable::RewardData& reward) {
    // Currencies are matched by their code: a row with the id "gems" and a count of 100 adds 100
    // to the diamonds. This comes before the number is parsed, since such a code is not a number.
    if (reward.ItemId == codeOrType)
        return reward.Count;
    // Other ids are numbers whose item row names the type. An id that does not parse is looked up
    // as 0, and a missing row counts as nothing.
    const ItemRow* item = GlobalConfig::Instance()->GetItemDetails(Text::ParseInt(reward.ItemId).value_or(0));
    return item && item->type == codeOrType ? reward.Count : 0;
}

// With the flag off, the values stay as they are until RefreshData is called directly.
void RefreshSeasonPassUpsellDataSource::OnEnable() {
    if (RefreshOnEnable)
        RefreshData();
}

void RefreshSeasonPassUpsellDataSource::RefreshData() {
    SeasonPassUpsellDataSource::Instance().Refresh();
}

void SeasonPassPurchase::UI_Buy() {
    Purchasing::PurchaseManager* shop = Purchasing::PurchaseManager::Instance();
    // A missing shop and a missing offer end the same way, with a warning and no popup.
    const Purchasing::PurchasableItem* pass = shop ? shop->GetItem(OfferId) : nullptr;
    if (!pass) {
        Log::Warning("The season pass is not on offer");
        return;
    }
    const StonefrayUser& user = StonefrayUser::GetLocalUser();
    const int price = pass->Offer->currency_cost.ValueOr(Constants::GemsId);
    // A balance equal to the price is enough: 950 gems for a price of 950 go on to the
    // confirmation.
    if (user.CurrencyBalance(Constants::GemsId) < price) {
        MainFrameController::Instance()->ShowNotEnoughGemsPopup();
        return;
    }
    // Gems are spent only once the player has said yes, as in the shop.
    ConfirmPopup* popup = ScreenRegistry::Instance()->GetScreen<ConfirmPopup>(ConfirmPopupId);
    // Without the popup there is no way to get consent, so nothing is bought.
    if (!popup)
        return Log::Error("Missing confirmation popup for the season pass");
    popup->Show(GetFormattedTranslation(ConfirmationTerm, GetTranslationIfAvailable(pass->ItemName())), "BUTTON_BUY",
                "BUTTON_CANCEL", {this, [this](bool yes) {
                                      if (yes)
                                          Buy();
                                  }});
}

void SeasonPassPurchase::Buy() {
    Purchasing::PurchaseManager* shop = Purchasing::PurchaseManager::Instance();
    // The shop is fetched again because time has passed while the popup was open. Leaving here
    // comes before input is blocked, so nothing has to be released.
    if (!shop)
        return;
    MainFrameController* frame = MainFrameController::Instance();
    // Input is blocked before the order is sent. If the shop answered at once, blocking afterwards
    // would undo the release made by the answer.
    if (frame)
        frame->SetInputOverride(false, true);
    // The shop answers even if this popup has gone meanwhile, and the front end must not stay frozen.
    const Ref<SeasonPassPurchase> self(this);
    shop->BuyVirtualCurrencyItem(OfferId, {shop, [self](const std::optional<Purchasing::PurchaseError>& error) {
                                               // The frame is looked up anew when the answer
                                               // arrives instead of being kept from the time of the
                                               // order. Input is released before the result is
                                               // examined, so success and failure both give control
                                               // back.
                                               MainFrameController* frame = MainFrameController::Instance();
                                               if (frame)
                                                   frame->SetInputOverride(true, false);
                                               // A failure leaves the upsell screen open; only a
                                               // success closes it. An error without a text of its
                                               // own falls back to the general one, so the popup
                                               // has something to say.
                                               if (error) {
                                                   std::string message = error->GetErrorTypeString();
                                                   if (message.empty())
                                                       message = Purchasing::PurchaseError::GetErrorTypeString(
                                                           Purchasing::PurchaseError::ErrorType::Other);
                                                   if (frame)
                                                       frame->ShowErrorPopup(message);
                                               } else if (self && self->m_Screen) {
                                                   self->m_Screen->UI_Close();
                                               }
                                           }});
}

} // namespace Stonefray
