/*
 * Builds the season's reward track from the configuration table and overlays the player's progress
 * on it. Populate creates the tiers and rewards, then hands over to Refresh, which sets the lock
 * and progress flags and runs again by itself on inventory changes. A tap travels by reward index
 * to the track, which marks the selection and copies the reward into the inspecting sources. The
 * components turn the same tiers into list entries, choose a preview object by item type and
 * scroll to the player's place. Tier slots may be null, so code that walks them has to skip those.
 */
#include "frontend/seasons/SeasonTrack.h"

#include "data/GlobalConfig.h"
#include "data/Identifiers.h"
#include "data/ItemColourTable.h"
#include "data/SeasonRewardDisplay.h"
#include "data/profile/StonefrayUser.h"
#include "data/tables/ItemTable.h"
#include "data/tables/SeasonTables.h"
#include "engine/core/Text.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "foundation/SceneObjects.h"
#include "foundation/Translation.h"
#include "ui/binding/DataBindingArray.h"

namespace Stonefray {

namespace {

// Reward ids are strings that hold either a number or a code such as "gems"; a code gives no
// number here.
std::optional<int> NumberOf(std::string_view itemId) {
    return Text::ParseInt(itemId);
}

ItemColourTable::RarityColour RarityColours(std::string_view itemId) {
    const ItemColourTable* colours = ItemColourTable::Instance();
    // Without a colour table the default colours are used, so rewards can still be built.
    return colours ? colours->GetRarityColour(SeasonRewardDisplay::GetRarity(itemId)) : ItemColourTable::RarityColour{};
}

} // namespace

std::shared_ptr<SeasonRewardsDataSource::SeasonReward>
SeasonRewardsDataSource::SeasonReward::Create(const SeasonRewardsTable::RewardData& reward, int rewardIndex) {
    auto entry = std::make_shared<SeasonReward>();
    const int number = NumberOf(reward.ItemId).value_or(0);
    const ItemRow* row = GlobalConfig::Instance()->GetItemDetails(number);
    const ItemColourTable::RarityColour colours = RarityColours(reward.ItemId);
    entry->ItemId.SetValue(reward.ItemId);
    entry->DisplayName.SetValue(GetTranslationIfAvailable(SeasonRewardDisplay::GetNameTerm(reward.ItemId)));
    entry->Description.SetValue(SeasonRewardDisplay::GetTypeDisplayString(reward.ItemId, reward.Count));
    // Every reward starts locked and unselected. Refresh settles the lock afterwards, while a
    // selection made before a rebuild is not carried over to the new objects.
    entry->IsLocked.SetValue(true);
    entry->IsPremium.SetValue(reward.Premium);
    entry->IsSelected.SetValue(false);
    entry->RarityColourPrimary.SetValue(colours.Primary);
    entry->RarityColourSecondary.SetValue(colours.Secondary);
    entry->TypePreviewIcon.SetValue(SeasonRewardDisplay::GetTypePreviewIcon(reward.ItemId, number, row));
    entry->RewardIndex.SetValue(rewardIndex);
    entry->Count.SetValue(reward.Count);
    entry->CosmeticId.SetValue(Identifiers::IsItemId(number) ? number : 0);
    return entry;
}

SeasonRewardsDataSource::SeasonRewardsDataSource() {
    // An inventory change only updates flags on the existing rewards, whereas a configuration
    // refresh rebuilds them, because the table itself may differ.
    StonefrayUser::GetLocalUser().OnInventoryChanged.Add(this, [this](StonefrayUser&) { Refresh(); });
    GlobalConfig::Instance()->OnRefreshDataSources.Add(this, &SeasonRewardsDataSource::Populate);
    // The login's refresh may be long past when a screen first asks for the track.
    if (GlobalConfig::Instance()->IsLoaded())
        Populate();
}

void SeasonRewardsDataSource::Populate() {
    const SeasonRewardsTable& table = GlobalConfig::Instance()->SeasonRewardsTable();
    // The list is sized up front and filled by tier index, so a tier without rows leaves a null
    // slot and later tiers keep their positions.
    DataArray<SeasonTier>::List tiers(table.NumTiers());
    int rewardIndex = 0;
    for (int t = 0; t < table.NumTiers(); ++t) {
        const std::vector<SeasonRewardsTable::RewardData>* rows = table.GetTierRewards(t);
        if (!rows)
            continue;
        // Free rewards take the tier's first indices, premium ones the next.
        DataArray<SeasonReward>::List free, premium;
        // The free rows are counted before numbering because the table may mix the two sides. If
        // the index stands at 10 and the rows are premium, free, premium, the free one gets 10,
        // the premium ones 11 and 12, and the next tier starts at 13.
        const int freeCount =
            static_cast<int>(std::ranges::count(*rows, false, &SeasonRewardsTable::RewardData::Premium));
        for (const SeasonRewardsTable::RewardData& row : *rows) {
            if (row.Premium)
                premium.push_back(
                    SeasonReward::Create(row, rewardIndex + freeCount + static_cast<int>(premium.size())));
            else
                free.push_back(SeasonReward::Create(row, rewardIndex + static_cast<int>(free.size())));
        }
        rewardIndex += static_cast<int>(rows->size());
        auto tier = std::make_shared<SeasonTier>();
        tier->TierIndex.SetValue(t);
        tier->TierNumberDisplay.SetValue(t + 1);
        tier->FreeRewards.SetValue(std::move(free));
        tier->PremiumRewards.SetValue(std::move(premium));
        tiers[t] = std::move(tier);
    }
    // The finished list is published in one step, and Refresh has to follow because the new tiers
    // do not have their progress flags yet.
    RewardTiers.SetValue(std::move(tiers));
    Refresh();
}

void SeasonRewardsDataSource::ForEachReward(const std::function<void(SeasonTier&, SeasonReward&)>& visit) const {
    for (const auto& tier : RewardTiers.GetTypedValue()) {
        if (!tier)
            continue;
        for (const auto* side : {&tier->FreeRewards, &tier->PremiumRewards})
            for (const auto& reward : side->GetTypedValue())
                visit(*tier, *reward);
    }
}

void SeasonRewardsDataSource::Refresh() {
    const StonefrayUser& user = StonefrayUser::GetLocalUser();
    const int current = user.Season.CurrentTier();
    const bool premium = user.Season.HasPremium();
    for (const auto& tier : RewardTiers.GetTypedValue()) {
        if (!tier)
            continue;
        const int i = tier->TierIndex.GetTypedValue();
        // Tier and reward locks use different limits. At current tier 3, tier 2 is complete, tier
        // 3 has its free side open but its rewards still locked, and tier 4 is locked altogether.
        // The pass affects only PremiumLocked, not the lock of a single reward.
        tier->FreeLocked.SetValue(i > current);
        tier->PremiumLocked.SetValue(!premium || i > current);
        tier->IsTierComplete.SetValue(i < current);
        tier->IsCurrentTier.SetValue(i == current);
        for (const auto* side : {&tier->FreeRewards, &tier->PremiumRewards})
            for (const auto& reward : side->GetTypedValue())
                reward->IsLocked.SetValue(ShowItemAsLocked(user, i < current, reward->ItemId.GetTypedValue()));
    }
}

bool SeasonRewardsDataSource::ShowItemAsLocked(const StonefrayUser& user, bool hasReachedTier,
                                               const std::string& itemId) {
    if (!hasReachedTier)
        return true;
    const std::optional<int> number = NumberOf(itemId);
    // Currencies and chests count as received once their tier is complete, without a look at the
    // inventory. The test for a missing number comes before the number is read, so the order of
    // these conditions matters.
    if (Identifiers::IsCurrencyId(itemId) || !number || Identifiers::IsChestId(*number))
        return false;
    // An item stays locked even in a completed tier until the inventory holds it, so the track
    // shows what has really been granted.
    return user.GetInventoryItemCount(*number) == 0;
}

void SeasonRewardsDataSource::InspectReward(int rewardIndex) {
    const SeasonReward* selected = nullptr;
    // The walk goes on after a match, because it also has to clear the mark on the reward selected
    // before. An index that no reward has, such as -1, therefore deselects them all. The pointer
    // stays valid after the walk, since the tiers own their rewards and nothing rebuilds them in
    // between.
    ForEachReward([&](SeasonTier&, SeasonReward& reward) {
        const bool matches = reward.RewardIndex.GetTypedValue() == rewardIndex;
        reward.IsSelected.SetValue(matches);
        if (matches)
            selected = &reward;
    });
    if (selected)
        InspectingSeasonRewardDataSource::Instance().Populate(selected->ItemId.GetTypedValue(),
                                                              selected->Count.GetTypedValue());
    else
        InspectingSeasonRewardDataSource::Instance().Populate("", 0);
}

void InspectingSeasonRewardDataSource::Populate(const std::string& itemId, int count) {
    const ItemColourTable::RarityColour colours = RarityColours(itemId);
    const std::optional<int> number = NumberOf(itemId);
    ItemId.SetValue(itemId);
    DisplayName.SetValue(GetTranslationIfAvailable(SeasonRewardDisplay::GetNameTerm(itemId)));
    Description.SetValue(SeasonRewardDisplay::GetTypeDisplayString(itemId, count));
    // Both texts are read back from the values set just above, so this line has to come after
    // them.
    Subtitle.SetValue(Description.GetTypedValue() == DisplayName.GetTypedValue() ? "" : Description.GetTypedValue());
    Count.SetValue(count);
    RarityColourPrimary.SetValue(colours.Primary);
    RarityColourSecondary.SetValue(colours.Secondary);
    // The item source is filled only for a cosmetic. For other rewards it keeps the previous item,
    // and IsCosmetic tells a view whether that row belongs to the current reward.
    const bool cosmetic = number && Identifiers::IsItemId(*number);
    CosmeticId.SetValue(cosmetic ? *number : 0);
    IsCosmetic.SetValue(cosmetic);
    ChestId.SetValue(number && Identifiers::IsChestId(*number) ? *number : 0);
    TypePreviewIcon.SetValue(SeasonRewardDisplay::GetTypePreviewIcon(
        itemId, number.value_or(0), GlobalConfig::Instance()->GetItemDetails(number.value_or(0))));
    // The preview shows a cosmetic by its item row.
    if (cosmetic)
        InspectingItemDataSource::Instance().Populate(*number);
}

void InspectingItemDataSource::Populate(int itemId) {
    // The base class is named because this Populate hides the overload that takes a row.
    if (const ItemRow* row = GlobalConfig::Instance()->GetItemDetails(itemId))
        ItemList::ItemDataSource::Populate(*row);
}

void SeasonRewardItemPreview::Awake() {
    // Applies the id the component already holds, so the preview is in a definite state before
    // SetItemId is first called.
    Refresh(m_itemId);
}

void SeasonRewardItemPreview::SetItemId(std::string_view itemId) {
    m_itemId = itemId;
    Refresh(m_itemId);
}

void SeasonRewardItemPreview::Refresh(const std::string& itemId) {
    // With no id, every preview is hidden and the placeholder takes their place.
    if (itemId.empty()) {
        for (const PreviewObject& preview : PreviewObjects)
            DeactivateSceneObject(preview.Target.Get());
        ActivateSceneObject(NothingSelected.Get());
        return;
    }
    const std::string type = GetItemTypeString(itemId);
    DeactivateSceneObject(NothingSelected.Get());
    // Only the configured name is lowered, so the item's type must already be in lower case to
    // match. If no name matches, all previews are hidden and the placeholder stays hidden too.
    for (const PreviewObject& preview : PreviewObjects)
        ActivateSceneObject(preview.Target.Get(), Text::ToLower(preview.TypeName) == type);
}

std::string SeasonRewardItemPreview::GetItemTypeString(std::string_view itemId) {
    // An id that is not a number becomes 0 for both lookups. The item row takes precedence over
    // the chest test, and the id itself is the last resort.
    const int number = NumberOf(itemId).value_or(0);
    if (const ItemRow* row = GlobalConfig::Instance()->GetItemDetails(number))
        return row->type;
    if (Identifiers::IsChestId(number))
        return "chest";
    return std::string(itemId);
}

void PopulateRewardTiersList::OnEnable() {
    if (GlobalConfig::Instance()->SeasonRewardsTable().NumTiers() == EntryCount())
        return;
    // The old entries go first because Populate appends to the list and would otherwise leave
    // duplicates.
    DestoryEntries();
    Populate();
}

void PopulateRewardTiersList::DestoryEntries() {
    // The member is emptied before the first entry is destroyed, so EntryCount reads 0 from then
    // on and no destroyed entry remains listed.
    for (GameObject* entry : std::exchange(m_entries, {}))
        Destroy(entry);
}

void PopulateRewardTiersList::Populate() {
    for (const auto& tier : SeasonRewardsDataSource::Instance().RewardTiers.GetTypedValue()) {
        if (!tier)
            continue;
        const int free = static_cast<int>(tier->FreeRewards.GetTypedValue().size());
        const int premium = static_cast<int>(tier->PremiumRewards.GetTypedValue().size());
        // Both sides must stay below the cutoff for the small template. At the default of 4, three
        // free and three premium rewards use the small one, while four free and one premium use
        // the large one.
        const Ref<DataBindingArrayEntry>& chosen =
            free < LargeTemplateCutoff && premium < LargeTemplateCutoff ? SmallItemTemplate : LargeItemTemplate;
        if (!chosen)
            continue;
        // The entry gets the tier's own index, not its position in the list. If tier 1 is empty,
        // the second entry belongs to tier 2.
        GameObject* entry = Instantiate(&chosen->Owner(), &Owner());
        // The entry binds its tier when it first wakes.
        entry->GetComponent<DataBindingArrayEntry>()->SetEntryIndex(tier->TierIndex.GetTypedValue());
        entry->SetActive(true);
        m_entries.emplace_back(entry);
    }
}

void InspectRewardIndex::Inspect() {
    // The index counts across the whole track as numbered by Populate, not within a tier.
    SeasonRewardsDataSource::Instance().InspectReward(RewardIndex);
}

} // namespace Stonefray

namespace Stonefray {

void ScrollToCurrentTier::OnEnable() {
    StartRoutine(ScrollOnceLaidOut());
}

Routine ScrollToCurrentTier::ScrollOnceLaidOut() {
    // The list lays its rows out in the frame after they were made.
    co_await NextFrame();
    co_await NextFrame();
    auto* list = GetComponent<ScrollView>();
    const int tiers = GlobalConfig::Instance()->SeasonRewardsTable().NumTiers();
    // With fewer than two tiers there is nothing to scroll, and the division below would be by
    // zero for a single one.
    if (!list || tiers < 2)
        co_return;
    // The tier before the current one stays in sight above it, as what was last reached.
    const int tier = StonefrayUser::GetLocalUser().Season.CurrentTier() - 1;
    // Position 1 is the top and 0 the bottom. With 11 tiers, current tier 6 gives 1 - 5/10 = 0.5.
    // Current tier 0 gives a fraction of -0.1, which the clamp raises to 0, so the list stays at
    // the top.
    list->SetVerticalNormalizedPosition(1 - Clamp01(static_cast<float>(tier) / static_cast<float>(tiers - 1)));
}

} // namespace Stonefray
