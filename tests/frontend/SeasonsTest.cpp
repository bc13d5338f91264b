/*
 * Runs the season track, its challenges, the pass and their popups on a season that the test
 * writes, and compares the values that the data sources publish. A test usually loads its season
 * first, then sets stars or owned items on the local user, and only then calls Populate or
 * Refresh, since those calls read the tables and the profile. Popups, lists and previews are
 * spawned from scene text instead, and take the pending challenges or rewards as they appear.
 * Profile, config and data sources are reached through static accessors, so test and tested code
 * work on the same objects.
 */
#include "data/ChestDetails.h"
#include "data/GameVersion.h"
#include "data/GlobalConfig.h"
#include "data/profile/StonefrayUser.h"
#include "engine/core/Content.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "frontend/profile/CosmeticViews.h"
#include "frontend/seasons/ChallengeComplete.h"
#include "frontend/seasons/SeasonChallenges.h"
#include "frontend/seasons/SeasonPassData.h"
#include "frontend/seasons/SeasonPassUpsell.h"
#include "frontend/seasons/SeasonTrack.h"
#include "support/EngineTest.h"
#include "ui/binding/DataBindingArray.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace Stonefray {
namespace {

using testing::ElementsAre;
using Tier = SeasonRewardsDataSource::SeasonTier;
using Reward = SeasonRewardsDataSource::SeasonReward;

// Each test gets a fresh fixture, so the shipped tables are in place before its body runs. A test
// that skips LoadSeason therefore works on the shipped season.
class SeasonsTest : public EngineTest {
protected:
    /// The shipped tables, with the season's own replaced where given.
    void LoadSeason(const Json& rewards, int tierGoalStars = 10, const Json& challenges = Json::object()) {
        // Answers the loader's request for a table by its file name. Three names get altered
        // content; any other table goes through parse and dump with its values unchanged.
        const auto read = [&](const std::string& name) {
            Json json = Json::parse(Files::Read(Content::DefaultRoot() / "tables" / name).value());
            // The whole table is replaced, so no shipped tier mixes with the test's own. Its keys
            // are zero-based tier numbers written as text, each with a list of rows.
            if (name == "SeasonRewards_Table.json")
                json = {{"rewards", rewards}};
            // The default empty object keeps the shipped challenges, which tests rely on when they
            // name quests such as 101.
            if (name == "SeasonChallenges_Table.json" && !challenges.empty())
                json = challenges;
            // Only this one value changes. It is the number of stars that fill a tier: with 10, a
            // total of 25 makes two full tiers and 5 stars of the third.
            if (name == "Game_Table.json")
                json["season"]["tier_goal_stars"] = tierGoalStars;
            return json.dump();
        };
        config.SetTables(GameTables::Load(read), "season");
    }

    // The number is the total held afterwards, not an addition: setting 13 and then 16 leaves 16.
    // The inventory is keyed by integers, so the star's text id is hashed first.
    void SetStars(int stars) { user.OnUserInventoryDelta({{GameVersion::GetStableHashCode("season_star"), stars}}); }
    void Own(int itemId) { user.OnUserInventoryDelta({{itemId, 1}}); }

    // Returns the track-wide numbers in list order, so one comparison checks both the numbering
    // and the order within a lane.
    static std::vector<int> Indices(const DataArray<Reward>& rewards) {
        std::vector<int> indices;
        for (const auto& reward : rewards.GetTypedValue())
            indices.push_back(reward->RewardIndex.GetTypedValue());
        return indices;
    }

    // Initialised before the test body, so LoadSeason replaces tables that are already loaded.
    GlobalConfig& config = GlobalConfig::WithShippedTables();
    StonefrayUser& user = StonefrayUser::GetLocalUser();
};

// The id is text even for numbered items such as "2119", because currencies like "coins" share the
// same field.
Json Row(bool premium, const std::string& itemId, int count = 1) {
    return {{"premium", premium}, {"item_id", itemId}, {"count", count}};
}

// Within a tier the free rewards are numbered before the premium ones, whatever their order in the
// table, and the count runs on into the next tier. Tier 0 has three free and two premium rewards,
// so they take 0 to 2 and 3 to 4, and the next filled tier starts at 5.
TEST_F(SeasonsTest, TheTrackNumbersItsRewardsAlongTheWholeTrackAndSkipsAMissingTier) {
    LoadSeason(
        {{"0", {Row(false, "coins", 5), Row(true, "gems"), Row(false, "4001"), Row(true, "2119"), Row(false, "2195")}},
         {"2", {Row(true, "2125"), Row(false, "gems", 10)}},
         {"3", {Row(false, "coins")}}});
    SeasonRewardsDataSource& track = SeasonRewardsDataSource::Instance();
    track.Populate();

    // Lists under the keys 0, 2 and 3 make three slots, 0 to 2. Slot 1 is null, and the list under
    // key 3 falls outside the slots. Whoever walks the tiers has to test a slot before reading it.
    const auto& tiers = track.RewardTiers.GetTypedValue();
    // As many slots as the table has lists, and none for the tier that has none.
    ASSERT_EQ(tiers.size(), 3u);
    ASSERT_TRUE(tiers[0]);
    EXPECT_FALSE(tiers[1]);
    EXPECT_THAT(Indices(tiers[0]->FreeRewards), ElementsAre(0, 1, 2));
    EXPECT_THAT(Indices(tiers[0]->PremiumRewards), ElementsAre(3, 4));
    ASSERT_TRUE(tiers[2]);
    EXPECT_EQ(tiers[2]->TierNumberDisplay.GetTypedValue(), 3);
    EXPECT_THAT(Indices(tiers[2]->FreeRewards), ElementsAre(5));
    EXPECT_THAT(Indices(tiers[2]->PremiumRewards), ElementsAre(6));

    // Number 4 is the second premium reward of the first tier. Inspecting it marks the cell and
    // fills the shared inspecting source.
    track.InspectReward(4);
    EXPECT_TRUE(tiers[0]->PremiumRewards.GetTypedValue()[1]->IsSelected.GetTypedValue());
    EXPECT_EQ(InspectingSeasonRewardDataSource::Instance().ItemId.GetTypedValue(), "2119");
    // The numbers here end at 6. One beyond them clears the earlier selection and empties the
    // inspected reward, rather than leaving the old one on show.
    track.InspectReward(99);
    EXPECT_FALSE(tiers[0]->PremiumRewards.GetTypedValue()[1]->IsSelected.GetTypedValue());
    EXPECT_EQ(InspectingSeasonRewardDataSource::Instance().Count.GetTypedValue(), 0);
}

// HowToEarn works from the tables, as nothing populates the track here. Tiers are named from one,
// so key 0 reads as tier 1 and key 2 as tier 3, even with no list between them. A premium reward
// names the pass, a free one the tier to reach, and a look outside the track gets the general
// hint.
TEST_F(SeasonsTest, ALockedLookSaysWhichTierOfTheTrackBringsIt) {
    LoadSeason({{"0", {Row(false, "coins", 5), Row(true, "2119")}}, {"2", {Row(false, "2195")}}});
    EXPECT_EQ(EquipCosmeticItem::HowToEarn(2119),
              "Frog is still locked. The season pass brings it at tier 1 of the season's track.");
    EXPECT_EQ(EquipCosmeticItem::HowToEarn(2195),
              "Gasp is still locked. Reach tier 3 of the season's track to earn it.");
    EXPECT_EQ(EquipCosmeticItem::HowToEarn(2118),
              "Owl is still locked. Chests and the season's track bring new looks.");
}

// Two conditions can lock a reward: its tier is not reached, or it is a cosmetic that the player
// lacks. Owning 2120 does not unlock it in a tier still ahead. The chest 4001 opens on reaching
// the tier alone, so a numeric id by itself does not call for ownership.
TEST_F(SeasonsTest, ARewardShowsLockedUntilItsTierIsPassedAndAnItemUntilItIsOwned) {
    Own(2120);
    const struct {
        bool reached;
        const char* itemId;
        bool locked;
    } cases[] = {
        {false, "coins", true},       {true, "coins", false}, {true, "gems", false}, {true, "4001", false},
        {true, "season_star", false}, {true, "2119", true},   {true, "2120", false}, {false, "2120", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SeasonRewardsDataSource::ShowItemAsLocked(user, c.reached, c.itemId), c.locked)
            << c.itemId << " reached " << c.reached;
}

// With 10 stars a tier, 25 stars complete the first two tiers and make the third current. The free
// lane is open in the current tier too, while the premium lane stays locked in all three because
// the pass is not held.
TEST_F(SeasonsTest, TheTiersFollowTheStarsAndThePass) {
    LoadSeason({{"0", {Row(false, "coins")}}, {"1", {Row(false, "coins")}}, {"2", {Row(false, "coins")}}});
    SetStars(25);
    SeasonRewardsDataSource& track = SeasonRewardsDataSource::Instance();
    track.Populate();
    std::vector<std::tuple<bool, bool, bool, bool>> flags;
    for (const auto& tier : track.RewardTiers.GetTypedValue())
        flags.emplace_back(tier->IsTierComplete.GetTypedValue(), tier->IsCurrentTier.GetTypedValue(),
                           tier->FreeLocked.GetTypedValue(), tier->PremiumLocked.GetTypedValue());
    EXPECT_THAT(flags, ElementsAre(std::tuple(true, false, false, true), std::tuple(true, false, false, true),
                                   std::tuple(false, true, false, true)));

    // The same 25 stars seen from the pass: two full tiers put the display at 3, 25 - 20 leaves 5
    // stars, and 5 of 10 is half a bar.
    SeasonPassDataSource& pass = SeasonPassDataSource::Instance();
    pass.Refresh();
    EXPECT_EQ(pass.CurrentTierDisplay.GetTypedValue(), 3);
    EXPECT_EQ(pass.CurrentStars.GetTypedValue(), 5);
    EXPECT_FLOAT_EQ(pass.CurrentTierProgressFrac.GetTypedValue(), 0.5f);
    EXPECT_FALSE(pass.CanSkipTiers.GetTypedValue());
}

// A goal of zero would otherwise be a divisor. The seven stars then fill nothing: the bar stays at
// 0 and the display at the first tier.
TEST_F(SeasonsTest, AGoalOfNothingFeedsTheBarsAFiniteFraction) {
    LoadSeason({{"0", {Row(false, "coins")}}}, 0);
    SetStars(7);
    SeasonPassDataSource& pass = SeasonPassDataSource::Instance();
    pass.Refresh();
    EXPECT_EQ(pass.CurrentStars.GetTypedValue(), 0);
    EXPECT_EQ(pass.CurrentTierProgressFrac.GetTypedValue(), 0.0f);
    EXPECT_EQ(pass.CurrentTierDisplay.GetTypedValue(), 1);

    // A count of 0 out of 0 would be NaN in floating point, which a progress bar can't draw. Such
    // a challenge counts as complete.
    ChallengeDataSource challenge(0, 0, false);
    challenge.Populate({.m_QuestId = 101, .m_CurrentCount = 0, .m_GoalCount = 0}, false, 5);
    EXPECT_TRUE(std::isfinite(challenge.ProgressFraction.GetTypedValue()));
    EXPECT_TRUE(challenge.IsComplete.GetTypedValue());

    // The popup publishes its own star fraction, so the zero goal is checked there as well.
    GameObject& popup = Spawn("ChallengeCompletePopup:");
    popup.GetComponent<ChallengeCompletePopup>()->UpdateTierAndStarDisplay(7);
    EXPECT_EQ(ChallengeCompleteSequenceDataSource::Instance().StarsFractionToGoal.GetTypedValue(), 0.0f);
}

// Ten stars fill exactly one tier, so the last tier reached is index 0. What the pass would unlock
// counts only premium rows up to there: 500 gems and one frame, without the free coins. The totals
// cover both lanes of the whole track: 500 + 100 gems, and two avatars because the row for 2119
// has a count of 2.
TEST_F(SeasonsTest, TheUpsellCountsThePassSideOfTheTiersReachedAndTheWholeTrack) {
    LoadSeason({{"0", {Row(true, "gems", 500), Row(true, "2140"), Row(false, "coins", 300)}},
                {"1", {Row(false, "gems", 100), Row(true, "2119", 2), Row(true, "4003")}}});
    SetStars(10);
    SeasonPassUpsellDataSource& upsell = SeasonPassUpsellDataSource::Instance();
    upsell.Refresh();
    EXPECT_EQ(upsell.WillUnlockUpToTier.GetTypedValue(), 0);
    EXPECT_EQ(upsell.WillUnlockValueDiamonds.GetTypedValue(), 500);
    EXPECT_EQ(upsell.WillUnlockFrames.GetTypedValue(), 1);
    EXPECT_EQ(upsell.WillUnlockAvatarCount.GetTypedValue(), 0);
    EXPECT_EQ(upsell.TotalDiamonds.GetTypedValue(), 600);
    EXPECT_EQ(upsell.TotalAvatarCount.GetTypedValue(), 2);
    EXPECT_EQ(upsell.TotalFrames.GetTypedValue(), 1);
    EXPECT_EQ(upsell.PassPrice.GetTypedValue(), 300);
}

// The 0 and 1 given to the entry come back in the update's key, next to the running season, and
// that ties the update to this entry. Progress 2 of a goal of 4 gives the fraction 0.5.
TEST_F(SeasonsTest, AChallengeEntryFollowsTheProfileOnlyWhileItLives) {
    LoadSeason({{"0", {Row(false, "coins")}}});
    auto entry = std::make_shared<ChallengeDataSource>(0, 1, false);
    entry->Populate({.m_QuestId = 102, .m_GoalCount = 4}, false, 10);
    user.OnWeeklyChallengeProgressUpdated(false, {user.Season.CurrentSeason, 0, 1}, 2);
    user.InvokeWeeklyChallangeStateChanged();
    EXPECT_EQ(entry->Progress.GetTypedValue(), 2);
    EXPECT_FLOAT_EQ(entry->ProgressFraction.GetTypedValue(), 0.5f);
    // Without this check the last expectation would also pass for an entry that had not subscribed
    // at all.
    ASSERT_TRUE(user.OnWeeklyChallengeStateChanged.HasSubscribers());
    // The hub's scene comes again after every match, and each showing makes new entries.
    entry.reset();
    EXPECT_FALSE(user.OnWeeklyChallengeStateChanged.HasSubscribers());
}

// Star and magnet start at the same place with the star at rest, so it is within the radius from
// the start. Two seconds give many frames in which an arrived star could be counted again, and the
// star must also have left the static list by then.
TEST_F(SeasonsTest, AStarThatHasArrivedCountsOnce) {
    int arrivals = 0;
    ChallengeStarMagnet::OnStarArrive.Add(this, [&] { ++arrivals; });
    // The star comes first, so that in each frame it moves before the magnet looks at it.
    Spawn("ChallengeStar: {SpawnVelocity: {min: 0, max: 0}, SpawnTime: 4}");
    Spawn("ChallengeStarMagnet: {Radius: 100, Strength: 30}");
    Advance(2);
    EXPECT_EQ(arrivals, 1);
    EXPECT_TRUE(ChallengeStar::ChallengeStars.empty());
}

// The popup makes its entries when it spawns and takes challenges off the profile later. A pending
// entry with quest id 0 stands for a level gained and is shown as such.
TEST_F(SeasonsTest, TheCompletionPopupTakesOffOnlyTheChallengesThatItShowed) {
    LoadSeason({{"0", {Row(false, "coins")}}});
    user.PendingCompleteChallenges = {{.QuestId = 101, .Goal = 3, .Weekly = true}, {.QuestId = 0}};
    Spawn("ChallengeCompletePopup: {DismissMissionSequenceDelay: 0.5}");
    const auto& entries = ChallengeCompleteSequenceDataSource::Instance().CompletedChallenges.GetTypedValue();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0]->Description.GetTypedValue(), "Win 3 battles");
    EXPECT_TRUE(entries[1]->IsLevelUp.GetTypedValue());

    // By now the dismiss delay of 0.5 has passed and the popup is under way. A challenge completed
    // at this point has no entry in it, so emptying the whole list at the end would lose that
    // challenge unseen.
    Advance(0.7f);
    user.PendingCompleteChallenges.push_back({.QuestId = 102, .Goal = 5, .Weekly = true});
    Advance(5);
    ASSERT_EQ(user.PendingCompleteChallenges.size(), 1u);
    EXPECT_EQ(user.PendingCompleteChallenges[0].QuestId, 102);
}

// The long delay keeps the popup from moving on by itself, so the hiders alone decide when
// everything is hidden. The stars earned are the sum over the entries, 3 + 2.
TEST_F(SeasonsTest, OnceEveryEntryHasFadedThePopupShowsTheStarsThatTheyEarned) {
    LoadSeason({{"0", {Row(false, "coins")}}});
    user.PendingCompleteChallenges = {{.QuestId = 101, .Goal = 3, .Stars = 3, .Weekly = true},
                                      {.QuestId = 1, .Goal = 1, .Stars = 2}};
    GameObject& popup = Spawn(R"(
ChallengeCompletePopup: {DismissMissionSequenceDelay: 60}
/First: {ChallengeSlotHider: {SlotNumber: 0}}
/Second: {ChallengeSlotHider: {SlotNumber: 1}}
/Outside: {ChallengeSlotHider: {SlotNumber: 2}})");
    ChallengeCompleteSequenceDataSource& sequence = ChallengeCompleteSequenceDataSource::Instance();
    EXPECT_EQ(sequence.StarsEarned.GetTypedValue(), 5);
    // Slot 2 has no entry, as only two challenges are shown. Hiding it between the other two
    // proves that it doesn't count: the flag turns only when slots 0 and 1 are both hidden.
    for (const auto& [hider, allHidden] :
         {std::pair{"First", false}, std::pair{"Outside", false}, std::pair{"Second", true}}) {
        popup.Find(hider)->GetComponent<ChallengeSlotHider>()->HideCompletedChallenge();
        EXPECT_EQ(sequence.AllHidden.GetTypedValue(), allHidden) << hider;
    }
}

// With a goal of 10, a total of 16 splits into 1 full tier and 6 stars. A negative total counts as
// nothing; plain division would already give tier 0 for -3, but the remainder would be -3 stars.
TEST_F(SeasonsTest, AStarTotalSplitsIntoFullTiersAndTheStarsOfTheNext) {
    LoadSeason({{"0", {Row(false, "coins")}}});
    const struct {
        int total, tier, stars;
    } cases[] = {{-3, 0, 0}, {0, 0, 0}, {9, 0, 9}, {10, 1, 0}, {16, 1, 6}, {29, 2, 9}, {30, 3, 0}};
    for (const auto& [total, tier, stars] : cases) {
        EXPECT_EQ(SeasonPass::TierForTotalStars(total), tier) << total;
        EXPECT_EQ(SeasonPass::TierStarsForTotal(total), stars) << total;
    }
}

// 16 stars from nothing make tier 2 and 6 of its 10, also when the profile counts the last 3 of them only while the
// stars fly.
TEST_F(SeasonsTest, TheCompletionBarEndsAtTheStarsThatTheProfileHolds) {
    LoadSeason({{"0", {Row(false, "coins")}}});
    // The three challenges bring 10 + 3 + 3 = 16 stars. When 3 are late the profile holds 13, so
    // the count before the popup works out as 13 - 16 = -3, and the bar must still start at 0 in
    // tier 1.
    for (const int late : {0, 3}) {
        SetStars(16 - late);
        user.PendingCompleteChallenges = {{.QuestId = 100, .Goal = 1, .Stars = 10, .Weekly = true},
                                          {.QuestId = 1, .Goal = 1, .Stars = 3},
                                          {.QuestId = 2, .Goal = 1, .Stars = 3}};
        GameObject& popup = Spawn("ChallengeCompletePopup: {DismissMissionSequenceDelay: 60}");
        ChallengeCompleteSequenceDataSource& sequence = ChallengeCompleteSequenceDataSource::Instance();
        EXPECT_EQ(sequence.CurrentStars.GetTypedValue(), 0) << late;
        EXPECT_EQ(sequence.Tier.GetTypedValue(), 1) << late;
        auto* sequencer = popup.GetComponent<ChallengeCompletePopup>();
        // Each call stands for one star landing, 16 in two halves. The profile's total is set
        // between them, so the late stars become known while the bar is already moving.
        for (int star = 0; star < 8; ++star)
            sequencer->OnStarArriveAtMagnet();
        SetStars(16);
        for (int star = 0; star < 8; ++star)
            sequencer->OnStarArriveAtMagnet();
        EXPECT_EQ(sequence.CurrentStars.GetTypedValue(), 6) << late;
        EXPECT_EQ(sequence.Tier.GetTypedValue(), 2) << late;
        EXPECT_TRUE(sequence.DidTierUp.GetTypedValue()) << late;
        // Removed at once, so that the popup of the next round starts without this one beside it.
        DestroyImmediate(&popup);
    }
}

// The popup takes the pending rewards over as it spawns, which empties the profile's list, and
// then steps through its own copy. Each reward is published through the shared inspecting source,
// where the texts are read.
TEST_F(SeasonsTest, TheRewardPopupPresentsEachPendingRewardInTurn) {
    user.Season.PendingRewards = {{"coins", 100}, {"2119", 1}, {"4001", 1}};
    GameObject& popup = Spawn("ChallengeRewardPopup:");
    EXPECT_TRUE(user.Season.PendingRewards.empty());
    InspectingSeasonRewardDataSource& shown = InspectingSeasonRewardDataSource::Instance();
    EXPECT_EQ(shown.ItemId.GetTypedValue(), "coins");
    EXPECT_EQ(shown.Description.GetTypedValue(), "100 Coins");
    EXPECT_EQ(shown.Subtitle.GetTypedValue(), "100 Coins");
    popup.GetComponent<ChallengeRewardPopup>()->ShowNextOrClose();
    EXPECT_EQ(shown.ItemId.GetTypedValue(), "2119");
    EXPECT_TRUE(shown.IsCosmetic.GetTypedValue());
    // A chest's kind is its name: the popup says it once.
    popup.GetComponent<ChallengeRewardPopup>()->ShowNextOrClose();
    EXPECT_EQ(shown.ItemId.GetTypedValue(), "4001");
    EXPECT_FALSE(shown.DisplayName.GetTypedValue().empty());
    EXPECT_EQ(shown.Description.GetTypedValue(), shown.DisplayName.GetTypedValue());
    EXPECT_EQ(shown.Subtitle.GetTypedValue(), "");
}

// Uses the real prefab, because the point is which picture object is active and which sprite it
// holds. Frames are run after each change before the objects are looked at.
TEST_F(SeasonsTest, TheRewardPopupShowsAChestInItsOwnColoursAndOtherRewardsByTheirKind) {
    user.Season.PendingRewards = {{"coins", 100}, {"4001", 1}};
    GameObject& popup = Spawn("/Popup: {inherits: Frontend/SeasonRewardPopup}").Child(0);
    Step(2);
    GameObject& kind = *Ref(popup.Find("Body/Picture/Icon/Kind"));
    GameObject& chest = *Ref(popup.Find("Body/Picture/Icon/Chest"));
    EXPECT_TRUE(kind.ActiveSelf());
    EXPECT_FALSE(chest.ActiveSelf());
    popup.GetComponent<ChallengeRewardPopup>()->ShowNextOrClose();
    Step(2);
    EXPECT_FALSE(kind.ActiveSelf());
    ASSERT_TRUE(chest.ActiveSelf());
    const Sprite* own = config.GetChestDetails(4001)->RewardSprite().Get();
    // Were both sprites null, the comparison of the image with the chest's own picture would pass
    // with nothing drawn.
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, config.GetSeasonRewardItemTypeSprite("chest").Get()) << "not every chest's picture";
    EXPECT_EQ(Ref(chest.GetComponent<Image>())->GetSprite(), own);
}

// Exactly one object shows for a kind that has an entry. A kind without one, such as coins, shows
// nothing at all, not even the notice for an empty selection; that is kept for an empty id.
TEST_F(SeasonsTest, ThePreviewShowsTheObjectOfTheInspectedRewardsKindOrThatNothingIsInspected) {
    GameObject& preview = Spawn(R"(
SeasonRewardItemPreview:
  NothingSelected: Nothing
  PreviewObjects:
    - {TypeName: Avatar, Target: Avatar}
    - {TypeName: banner, Target: Banner}
    - {TypeName: chest, Target: Chest}
    - {TypeName: gems, Target: Gems}
    - {TypeName: season_star, Target: Star}
/Avatar: {}
/Banner: {}
/Chest: {}
/Gems: {}
/Star: {}
/Nothing: {active: false})");
    // Joins the names of the active objects in a fixed order, so one comparison finds an object
    // left on as well as one that is missing.
    const auto shown = [&] {
        std::string names;
        for (const char* name : {"Avatar", "Banner", "Chest", "Gems", "Star", "Nothing"})
            if (preview.Find(name)->ActiveSelf())
                names += names.empty() ? name : std::string(" ") + name;
        return names;
    };
    // Nothing is inspected when the preview is made.
    EXPECT_EQ(shown(), "Nothing");
    const struct {
        const char* itemId;
        const char* shown;
    } cases[] = {
        {"2119", "Avatar"},      {"2125", "Banner"}, {"4001", "Chest"}, {"gems", "Gems"},
        {"season_star", "Star"}, {"coins", ""},      {"", "Nothing"},   {"2194", ""},
    };
    auto& component = *preview.GetComponent<SeasonRewardItemPreview>();
    for (const auto& c : cases) {
        component.SetItemId(c.itemId);
        EXPECT_EQ(shown(), c.shown) << c.itemId << " is a " << SeasonRewardItemPreview::GetItemTypeString(c.itemId);
    }
}

// The item row follows cosmetics only. Index 1 is the avatar; inspecting the coins at index 0 and
// then populating an unknown id both leave 2119 in place.
TEST_F(SeasonsTest, InspectingACosmeticFillsItsItemRowAndAnUnknownIdLeavesTheRowAsItWas) {
    LoadSeason({{"0", {Row(false, "coins", 5), Row(true, "2119")}}});
    SeasonRewardsDataSource& track = SeasonRewardsDataSource::Instance();
    track.Populate();
    InspectingItemDataSource& item = InspectingItemDataSource::Instance();
    track.InspectReward(1);
    EXPECT_EQ(item.Id.GetTypedValue(), 2119);
    EXPECT_EQ(item.Type.GetTypedValue(), "avatar");
    track.InspectReward(0);
    item.Populate(99999);
    EXPECT_EQ(item.Id.GetTypedValue(), 2119);
    // A cell shows a cosmetic itself, and anything else by its kind.
    const auto& tier = *track.RewardTiers.GetTypedValue()[0];
    EXPECT_EQ(tier.FreeRewards.GetTypedValue()[0]->CosmeticId.GetTypedValue(), 0);
    EXPECT_EQ(tier.PremiumRewards.GetTypedValue()[0]->CosmeticId.GetTypedValue(), 2119);
}

// The cutoff of 4 is held against each lane, not their sum: three free and three premium rewards
// still use the small template, while four free ones need the large.
TEST_F(SeasonsTest, TheTierListMakesOneEntryATierFromTheTemplateThatItsRewardsNeed) {
    const Json three = {Row(false, "coins"), Row(false, "gems"), Row(false, "4001")};
    Json four = three;
    four.push_back(Row(false, "2195"));
    Json threeAndThree = three;
    // The loop copies each row, so marking it premium leaves the free list as it was. The comma
    // expression sets the flag first and then yields the row.
    for (Json row : three)
        threeAndThree.push_back((row["premium"] = true, row));
    LoadSeason({{"0", threeAndThree}, {"1", four}, {"2", {Row(true, "2119")}}});
    SeasonRewardsDataSource::Instance().Populate();
    GameObject& list = Spawn(R"(
PopulateRewardTiersList: {LargeTemplateCutoff: 4, SmallItemTemplate: Small, LargeItemTemplate: Large}
/Small: {active: false, DataBindingArrayEntry: {DataPath: SeasonRewards/RewardTiers}}
/Large: {active: false, DataBindingArrayEntry: {DataPath: SeasonRewards/RewardTiers}})");
    // Both templates stay inactive, so filtering on active children leaves only the entries made
    // from them. The first five letters are enough to tell Small from Large, whatever follows in
    // an entry's name.
    const auto entries = [&] {
        std::vector<std::string> made;
        for (const auto& child : list.Children())
            if (child->ActiveSelf())
                made.push_back(child->Name().substr(0, 5) + " " +
                               std::to_string(child->GetComponent<DataBindingArrayEntry>()->EntryIndex()));
        return made;
    };
    EXPECT_THAT(entries(), ElementsAre("Small 0", "Large 1", "Small 2"));
    auto& populate = *list.GetComponent<PopulateRewardTiersList>();
    EXPECT_EQ(populate.EntryCount(), 3);

    // Shown again with as many tiers, it keeps its entries; with fewer, it builds them anew.
    list.SetActive(false);
    list.SetActive(true);
    EXPECT_EQ(populate.EntryCount(), 3);
    // One tier instead of three changes the number of entries, and the rebuild on the next
    // activation also chooses the template afresh.
    LoadSeason({{"0", four}});
    SeasonRewardsDataSource::Instance().Populate();
    list.SetActive(false);
    list.SetActive(true);
    Step();
    EXPECT_THAT(entries(), ElementsAre("Large 0"));
}

} // namespace
} // namespace Stonefray
