#pragma once

// The season's track of rewards, tier by tier: the free side that every player earns and the premium side of the
// pass. The server grants the rewards; the track only shows which are reached, and which the player holds.

#include "data/tables/SeasonTables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "ui/binding/DataBindingArray.h"
#include "ui/binding/DataSource.h"
#include "ui/binding/ItemsDataSource.h"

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
        /// A cosmetic's id, 0 for anything else, so that its cell can show the cosmetic itself.
        DataValue<int> CosmeticId;

        static std::shared_ptr<SeasonReward> Create(const SeasonRewardsTable::RewardData& reward, int rewardIndex);

        DESCRIBE(SeasonReward, IDataSource, ItemId, DisplayName, Description, IsPremium, IsLocked, IsSelected, Count,
                 FreeLocked, PremiumLocked, TypePreviewIcon, RarityColourPrimary, RarityColourSecondary, RewardIndex,
                 CosmeticId);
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
    /// The description where it adds to the name, and empty where it would only say it again, as for a chest.
    DataValue<std::string> Subtitle;
    DataValue<int> Count;
    DataValue<bool> IsCosmetic;
    DataValue<Color> RarityColourPrimary, RarityColourSecondary;
    /// The picture of its kind, for the popup that presents it; and a cosmetic's or a chest's id, 0 for anything
    /// else, so that the popup can show the cosmetic or the chest itself.
    DataValue<Ref<Sprite>> TypePreviewIcon;
    DataValue<int> CosmeticId, ChestId;

    void Populate(const std::string& itemId, int count);

    DESCRIBE(InspectingSeasonRewardDataSource, IDataSource, ItemId, DisplayName, Description, Subtitle, Count,
             IsCosmetic, RarityColourPrimary, RarityColourSecondary, TypePreviewIcon, CosmeticId, ChestId);
};

/// The item row of the cosmetic being looked at, for the views that show an item by its row.
struct InspectingItemDataSource : ItemList::ItemDataSource {
    static InspectingItemDataSource& Instance() { return Shared<InspectingItemDataSource>(); }

    /// Fills the row from the item table; an id that the table does not hold leaves it as it was.
    void Populate(int itemId);

    DESCRIBE(InspectingItemDataSource, ItemList::ItemDataSource);
};

/// Shows the one of its objects that suits the kind of reward being looked at, or, with nothing to look at, the
/// object that says so.
class SeasonRewardItemPreview : public Component {
public:
    struct PreviewObject {
        std::string TypeName;
        Ref<GameObject> Target;
        DESCRIBE_RECORD(PreviewObject, TypeName, Target);
    };

    void Awake() override;

    const std::string& ItemId() const { return m_itemId; }
    void SetItemId(std::string_view itemId);
    void Refresh(const std::string& itemId);

    /// An item's type from the item table, "chest" for a chest, and otherwise the id itself ("coins", "gems").
    static std::string GetItemTypeString(std::string_view itemId);

private:
    std::string m_itemId;
    std::vector<PreviewObject> PreviewObjects;
    Ref<GameObject> NothingSelected;

    DESCRIBE(SeasonRewardItemPreview, Component, m_itemId, PreviewObjects, NothingSelected, SetItemId, ItemId);
};

/// Builds the track's list: one entry per tier, from the large template for a tier with many rewards on either
/// side and from the small one otherwise. It builds again only when the number of tiers has changed.
class PopulateRewardTiersList : public Component {
public:
    void OnEnable() override;
    void Populate();
    void DestoryEntries();

    int EntryCount() const { return static_cast<int>(m_entries.size()); }

private:
    int LargeTemplateCutoff = 4;
    Ref<DataBindingArrayEntry> LargeItemTemplate, SmallItemTemplate;
    std::vector<Ref<GameObject>> m_entries;

    DESCRIBE(PopulateRewardTiersList, Component, LargeTemplateCutoff, LargeItemTemplate, SmallItemTemplate, Populate,
             DestoryEntries);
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
