#pragma once

// What the premium pass holds: the whole track's rewards by kind, and those that buying it now would grant at once
// because their tiers are already complete.

#include "data/tables/SeasonTables.h"
#include "engine/core/GameObject.h"
#include "ui/binding/DataSource.h"

namespace Stonefray {

class MenuScreen;

struct SeasonPassUpsellDataSource : DataSource<SeasonPassUpsellDataSource> {
    struct RewardSummary {
        int totalDiamonds = 0, totalAvatars = 0, totalArenas = 0, totalBanners = 0, totalDecals = 0, totalEmotes = 0,
            totalFrames = 0, totalHitFX = 0, totalTitles = 0;
    };

    DataValue<int> DaysRemaining, WillUnlockUpToTier, WillUnlockValueDiamonds, WillUnlockArenasCount,
        WillUnlockAvatarCount, WillUnlockBannerCount, WillUnlockDecalCount, WillUnlockEmoteCount, WillUnlockFrames,
        WillUnlockHitFXCount, WillUnlockTitleCount;
    DataValue<int> TotalDiamonds, TotalArenas, TotalAvatarCount, TotalBanners, TotalEmotes, TotalDecals, TotalFrames,
        TotalHitFXCount, TotalTitleCount;
    /// Gems, as the catalogue prices the pass.
    DataValue<int> PassPrice;

    void Refresh();
    void RefreshWillUnlockRewards();
    void RefreshTotalRewards();
    /// A negative end means the end of the track.
    static RewardSummary GetRewardsSummary(int startTier, int endTier, bool includeFree, bool includePremium);
    /// How many of a kind, by currency code or item type, a reward brings.
    static int ItemCount(std::string_view codeOrType, const SeasonRewardsTable::RewardData& reward);

    DESCRIBE(SeasonPassUpsellDataSource, IDataSource, DaysRemaining, WillUnlockUpToTier, WillUnlockValueDiamonds,
             WillUnlockArenasCount, WillUnlockAvatarCount, WillUnlockBannerCount, WillUnlockDecalCount,
             WillUnlockEmoteCount, WillUnlockFrames, WillUnlockHitFXCount, WillUnlockTitleCount, TotalDiamonds,
             TotalArenas, TotalAvatarCount, TotalBanners, TotalEmotes, TotalDecals, TotalFrames, TotalHitFXCount,
             TotalTitleCount, PassPrice);
};

class RefreshSeasonPassUpsellDataSource : public Component {
public:
    void OnEnable() override;
    void RefreshData();

private:
    bool RefreshOnEnable = true;

    DESCRIBE(RefreshSeasonPassUpsellDataSource, Component, RefreshOnEnable, RefreshData);
};

/// The upsell's buy button: the pass is an offer of the catalogue, paid in gems. With too few gems it says so and
/// sends nothing.
class SeasonPassPurchase : public Component {
public:
    static constexpr char PassOfferId[] = "season_pass";

    /// Asks first, and holds the front end still while the shop buys.
    void UI_Buy();

private:
    void Buy();

    std::string OfferId = PassOfferId;
    Ref<MenuScreen> m_Screen;
    std::string ConfirmationTerm = "TEXT_BUY_SHOP_ITEM";
    std::string ConfirmPopupId = "ConfirmPurchasePopup";

    DESCRIBE(SeasonPassPurchase, Component, OfferId, m_Screen, ConfirmationTerm, ConfirmPopupId, UI_Buy);
};

} // namespace Stonefray
