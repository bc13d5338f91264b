#pragma once

// The season's track of rewards, tier by tier: the free side that every player earns and the premium side of the
// pass. The server grants the rewards; the track only shows which are reached, and which the player holds.

#include "data/tables/SeasonTables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "ui/binding/DataSource.h"

namespace Stonefray {

class Sprite;
class StonefrayUser;

struct SeasonRewardsDataSource : DataSource<SeasonRewardsDataSource> {
    struct SeasonReward : IDataSource {
        DataValue<std::string> ItemId, DisplayName, Description;
        DataValue<bool> IsPremium, IsLocked, IsSelected;
        DataValue<int> Count;
        // Kept for the templates that bind them; nothing writes them.
        DataValue<bool> FreeLocked, PremiumLocked;
        DataValue<Ref<Sprite>> TypePreviewIcon;
        DataValue<Color> RarityColourPrimary, RarityColourSecondary;
        DataValue<int> RewardIndex;

        static std::shared_ptr<SeasonReward> Create(const SeasonRewardsTable::RewardData& reward, int rewardIndex);

        DESCRIBE(SeasonReward, IDataSource, ItemId, DisplayName, Description, IsPremium, IsLocked, IsSelected, Count,
                 FreeLocked, PremiumLocked, TypePreviewIcon, RarityColourPrimary, RarityColourSecondary, RewardIndex);
    };

    struct SeasonTier : IDataSource {
        DataValue<int> TierIndex, TierNumberDisplay;
        DataValue<bool> IsTierComplete, IsCurrentTier;
        DataArray<SeasonReward> FreeRewards, PremiumRewards;
        DataValue<bool> FreeLocked, PremiumLocked;

        DESCRIBE(SeasonTier, IDataSource, TierIndex, TierNumberDisplay, IsTierComplete, IsCurrentTier, FreeRewards,
                 PremiumRewards, FreeLocked, PremiumLocked);
    };

    /// One slot per tier of the table; a tier without rewards leaves its slot empty.
    DataArray<SeasonTier> RewardTiers;

    SeasonRewardsDataSource();
    /// Builds the track anew from the table.
    void Populate();
    /// Follows the player's tier, pass and inventory.
    void Refresh();
    void InspectReward(int rewardIndex);

    static bool ShowItemAsLocked(const StonefrayUser& user, bool hasReachedTier, const std::string& itemId);

    DESCRIBE(SeasonRewardsDataSource, IDataSource, RewardTiers);

private:
    void ForEachReward(const std::function<void(SeasonTier&, SeasonReward&)>& visit) const;
};

/// The reward that the player is looking at, on the track or in the reward popup.
struct InspectingSeasonRewardDataSource : DataSource<InspectingSeasonRewardDataSource> {
    DataValue<std::string> ItemId, DisplayName, Description;
    DataValue<int> Count;
    DataValue<bool> IsCosmetic;
    DataValue<Color> RarityColourPrimary, RarityColourSecondary;
    /// The picture of its kind, for the popup that presents it; and a cosmetic's id, 0 for anything else, so that
    /// the popup can show the cosmetic itself.
    DataValue<Ref<Sprite>> TypePreviewIcon;
    DataValue<int> CosmeticId;

    void Populate(const std::string& itemId, int count);

    DESCRIBE(InspectingSeasonRewardDataSource, IDataSource, ItemId, DisplayName, Description, Count, IsCosmetic,
             RarityColourPrimary, RarityColourSecondary, TypePreviewIcon, CosmeticId);
};

/// On a reward of the track: tapping it inspects that reward.
class InspectRewardIndex : public Component {
public:
    void Inspect();

private:
    int RewardIndex = 0;

    DESCRIBE(InspectRewardIndex, Component, RewardIndex, Inspect);
};

/// Brings the tier that the player is working on into view whenever the track's list is shown.
class ScrollToCurrentTier : public Component {
public:
    void OnEnable() override;

private:
    Routine ScrollOnceLaidOut();

    DESCRIBE(ScrollToCurrentTier, Component);
};

} // namespace Stonefray
