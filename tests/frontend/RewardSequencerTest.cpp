/*
 * Checks how pending rewards are played out as flying icons and how the displayed balances catch
 * up with the real ones. A displayed balance is the real one less what is pending, so adding a
 * reward lowers it and each arrival raises it again. The fixture builds a small hub with a canvas,
 * anchors found by tag, an award animation and the sequencer; the tests then remove parts of it to
 * see that each reward is still credited and the sequence ends. Two smaller groups cover the
 * splitting of card experience into particles and taps that pass through an icon.
 */
#include "frontend/rewards/RewardSequencer.h"

#include "data/GlobalConfig.h"
#include "data/profile/PlayerRewardUpdate.h"
#include "data/profile/StonefrayUser.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scenes.h"
#include "engine/input/Input.h"
#include "engine/ui/Label.h"
#include "support/EngineTest.h"
#include "support/UITest.h"

#include <numeric>

namespace Stonefray {
namespace {

/// A hub in miniature: a canvas for the icons, an anchor to fly from and one to land on, and the sequencer.
class RewardSequencerTest : public EngineTest {
protected:
    RewardSequencerTest() {
        // Equal bounds for the speed leave nothing to chance in the flight time.
        AddContent("resources/Test/Coin.yaml", "RewardItemComponent: {MoveSpeedRange: {min: 2, max: 2}}\n");
        // Icons fly from the anchor tagged as a currency's source to the one tagged as its
        // destination. The award starts inactive and lasts 0.5, with the star arriving at the end.
        // No spawn delay means that the icons of a reward appear together.
        hub = &Spawn(R"(
/Canvas: {tag: RewardItemCanvas, Canvas: {}}
/From: {position: [0, 0, 0], RewardItemTarget: {TargettingTags: [coins_source, gems_source]}}
/To: {position: [100, 50, 0], RewardItemTarget: {TargettingTags: [coins_dest, gems_dest]}}
/Award:
  active: false
  VictoryPointAwardAnim: {DisableOnClaim: Star}
  Animator:
    States:
      Idle: {loop: true}
      AwardAnim: {length: 0.5, events: {0.4: Anim_OpenRewardNow, end: Anim_StarArrived}, next: Idle}
  /Star: {}
/Sequencer:
  PlayerRewardSequencer: {CoinRewardTemplate: res:Test/Coin, GemRewardTemplate: res:Test/Coin, CoinsPerCoinItem: 100,
                          ItemSpawnDelay: 0}
)");
        user.OnUserBankUpdated({{"coins", 1000}, {"gems", 10}});
        // The user is shared between tests, so what is still pending must go before balances are
        // compared.
        user.ClearPendingReward();
        user.OnBankDisplayChanged.Add(
            this, [this](StonefrayUser& changed) { coinsShown.push_back(changed.CoinBalanceDisplay()); });
    }

    PlayerRewardSequencer& Sequencer() { return PlayerRewardSequencer::Instance(); }
    // Searches the loaded scenes, not just the hub, so stray icons are counted too.
    int Icons() const { return static_cast<int>(Scenes::FindAll<RewardItemComponent>().size()); }

    GlobalConfig& config = GlobalConfig::WithShippedTables();
    StonefrayUser& user = StonefrayUser::GetLocalUser();
    GameObject* hub = nullptr;
    std::vector<int> coinsShown;
};

TEST_F(RewardSequencerTest, IconsFlyInStepsAndTheBalanceCountsUp) {
    user.AddPendingReward({.m_Currencies = {{"coins", 250}}});
    // Forgets what was shown while the reward was added, so the list holds only what the sequence
    // shows.
    coinsShown.clear();
    Sequencer().PlayRewardSequence(nullptr);
    EXPECT_TRUE(Sequencer().Playing());
    Step(2);
    EXPECT_EQ(Icons(), 3) << "100, 100 and 50, all at once without a spawn delay";
    // Nothing has landed yet: 1000 - 250 = 750.
    EXPECT_EQ(user.CoinBalanceDisplay(), 750);

    ASSERT_TRUE(StepUntil([&] { return !Sequencer().Playing(); }));
    EXPECT_EQ(user.CoinBalanceDisplay(), 1000);
    // The arrivals add 100, 100 and 50 to the 750.
    EXPECT_THAT(coinsShown, testing::IsSupersetOf({850, 950, 1000}));
    EXPECT_EQ(Icons(), 0);
}

TEST_F(RewardSequencerTest, ASecondRequestWhilePlayingPlaysOnlyWhatIsLeft) {
    user.AddPendingReward({.ArenaXP = 3, .m_Currencies = {{"coins", 100}, {"gems", 2}}});
    Sequencer().PlayRewardSequence(nullptr);
    Step(3);
    user.AddPendingReward({.m_Currencies = {{"coins", 50}}});
    Sequencer().PlayRewardSequence(nullptr);

    // Starts above any amount used here, so the first step sets it.
    int lowest = 1 << 30;
    ASSERT_TRUE(StepUntil([&] {
        // Watched at each step, because a reward played twice would push its pending amount below
        // 0 only for a while.
        lowest = std::min({lowest, user.PendingReward()->GetCurrencyCount("coins"),
                           user.PendingReward()->GetCurrencyCount("gems"), user.PendingReward()->ArenaXP});
        return !Sequencer().Playing();
    }));
    EXPECT_EQ(lowest, 0) << "nothing was played twice";
    EXPECT_EQ(user.CoinBalanceDisplay(), 1000);
    EXPECT_EQ(user.GemBalanceDisplay(), 10);
    EXPECT_EQ(user.ArenaXPDisplay(), user.ArenaXP);
}

TEST_F(RewardSequencerTest, IconsLostWithTheirSceneAreStillCredited) {
    user.AddPendingReward({.m_Currencies = {{"coins", 300}}});
    Sequencer().PlayRewardSequence(nullptr);
    Step(3);
    ASSERT_EQ(Icons(), 3);
    // Takes the flying icons along, so none of them can report its arrival.
    DestroyImmediate(hub->Find("Canvas"));
    ASSERT_TRUE(StepUntil([&] { return !Sequencer().Playing(); }, 2));
    EXPECT_EQ(user.CoinBalanceDisplay(), 1000);

    // A target that goes on the way is arrived at at once.
    user.AddPendingReward({.m_Currencies = {{"coins", 100}}});
    // The hub's canvas was destroyed above, and the icons need a new one to appear on.
    Spawn("/Canvas: {tag: RewardItemCanvas, Canvas: {}}");
    Sequencer().PlayRewardSequence(nullptr);
    Step(3);
    DestroyImmediate(hub->Find("To"));
    ASSERT_TRUE(StepUntil([&] { return !Sequencer().Playing(); }, 2));
    EXPECT_EQ(user.CoinBalanceDisplay(), 1000);
}

TEST_F(RewardSequencerTest, LeftoversAreClearedAfterTheLastRun) {
    // Items and a negative star count give the sequence nothing to fly. If the -4 stayed pending,
    // the display would stand 4 above the real count.
    user.AddPendingReward({.ArenaXP = -4, .m_Currencies = {{"coins", 20}}, .m_Items = {{1009, 1}, {2001, -3}}});
    Sequencer().PlayRewardSequence(nullptr);
    ASSERT_TRUE(StepUntil([&] { return !Sequencer().Playing(); }));
    EXPECT_TRUE(user.PendingReward()->m_Items.empty());
    EXPECT_EQ(user.PendingReward()->ArenaXP, 0);
    EXPECT_EQ(user.ArenaXPDisplay(), user.ArenaXP);
}

TEST_F(RewardSequencerTest, OnlyAPositiveEntryCountsAsACardOrAChest) {
    Sequencer();
    // A card or chest of quantity 0 or less is no unlock: the coins play.
    PlayerRewardSequencer::ShowPlayerRewards({.m_Currencies = {{"coins", 40}}, .m_Items = {{1009, 0}, {4002, -1}}},
                                             nullptr);
    EXPECT_EQ(user.PendingReward()->GetCurrencyCount("coins"), 40);
    ASSERT_TRUE(StepUntil([&] { return !Sequencer().Playing(); }));
    EXPECT_EQ(user.CoinBalanceDisplay(), 1000);

    // A real chest stops it: its coins are neither held back nor played.
    PlayerRewardSequencer::ShowPlayerRewards({.m_Currencies = {{"coins", 40}}, .m_Items = {{4002, 1}}}, nullptr);
    // Nothing pending also means that the displayed coins stay at their full balance.
    EXPECT_EQ(user.PendingReward()->GetCurrencyCount("coins"), 0);
    EXPECT_FALSE(Sequencer().Playing());
}

TEST_F(RewardSequencerTest, TheStarsArriveWithTheAwardAnimationOrAtOnceWithout) {
    GameObject& award = *Ref(hub->Find("Award"));
    Spawn("/TrackReward: {ProgressionBarMarker: {}}");
    Step();
    // Takes the expected error out of the log, so the check at the end of the test sees only its
    // own.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Deprecated behaviour 'ProgressionBarMarker'")));
    user.AddPendingReward({.ArenaXP = 5});
    Sequencer().PlayRewardSequence(nullptr);
    // Stops before the animation's first event at 0.4, so the stars must still be held back.
    Advance(0.3f);
    EXPECT_TRUE(award.IsActive());
    EXPECT_TRUE(Sequencer().Playing()) << "until the star has arrived";
    EXPECT_EQ(user.ArenaXPDisplay(), user.ArenaXP - 5);
    ASSERT_TRUE(StepUntil([&] { return !Sequencer().Playing(); }, 1));
    EXPECT_EQ(user.ArenaXPDisplay(), user.ArenaXP);

    // No track reward waits to be claimed, so the award claims none and keeps its star when it is put away.
    const VictoryPointAwardAnim& anim = *Ref(award.GetComponent<VictoryPointAwardAnim>());
    EXPECT_FALSE(anim.DoingClaim());

    // An animation that goes with its scene on the way, or none at all, still credits the stars.
    user.AddPendingReward({.ArenaXP = 4});
    Sequencer().PlayRewardSequence(nullptr);
    Step(2);
    award.SetActive(false);
    // The star is switched off only by a claim, so putting the award away early must leave it on.
    EXPECT_TRUE(award.Find("Star")->ActiveSelf());
    // The limit of 0.2 is shorter than the animation's 0.5, so this passes only if the sequence
    // stops waiting for it.
    ASSERT_TRUE(StepUntil([&] { return !Sequencer().Playing(); }, 0.2f));
    EXPECT_EQ(user.ArenaXPDisplay(), user.ArenaXP);

    DestroyImmediate(&award);
    user.AddPendingReward({.ArenaXP = 2});
    Sequencer().PlayRewardSequence(nullptr);
    ASSERT_TRUE(StepUntil([&] { return !Sequencer().Playing(); }, 0.2f));
    EXPECT_EQ(user.ArenaXPDisplay(), user.ArenaXP);
    // A missing award is logged as an error, but the stars are credited all the same.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("failed to get VictoryPointAwardAnim")));
}

TEST_F(RewardSequencerTest, DeveloperKeysPlayMadeUpRewardsOnlyWhenSwitchedOn) {
    struct Case {
        std::string key;
        int coins, gems, arenaXP;
    };
    Input::Feed::Type("r");
    Step();
    EXPECT_FALSE(Sequencer().Playing()) << "the keys are off";

    // The first sequencer must go before another is spawned, so that Instance() gives the one with
    // the keys switched on.
    DestroyImmediate(&Sequencer().Owner());
    GameObject& developer = Spawn(R"(
PlayerRewardSequencer: {CoinRewardTemplate: res:Test/Coin, GemRewardTemplate: res:Test/Coin, EnableDebugKeys: true})");
    Ref<PlayerRewardSequencer> keyed = developer.GetComponent<PlayerRewardSequencer>();
    ASSERT_EQ(&Sequencer(), keyed.Get());
    // The expected amounts leave out the 7 coins added first: "r" gives 63, not 70.
    for (const Case& c : {Case{"r", 63, 0, 5}, Case{"t", 100, 0, 2}, Case{"e", 0, 5, 4}}) {
        // What was pending before is dropped, not added to.
        user.AddPendingReward({.m_Currencies = {{"coins", 7}}});
        Input::Feed::Type(c.key);
        Step();
        const PlayerRewardUpdate& pending = *user.PendingReward();
        EXPECT_EQ(std::tuple(pending.GetCurrencyCount("coins"), pending.GetCurrencyCount("gems"), pending.ArenaXP,
                             pending.GetItemCount(1009)),
                  std::tuple(c.coins, c.gems, c.arenaXP, 1))
            << c.key;
        EXPECT_TRUE(keyed->Playing()) << c.key;
        ASSERT_TRUE(StepUntil([&] { return !keyed->Playing(); })) << c.key;
        // Made-up rewards touch only the pending amounts, so the display ends at the real balance
        // again.
        EXPECT_EQ(std::pair(user.CoinBalanceDisplay(), user.GemBalanceDisplay()), std::pair(1000, 10)) << c.key;
    }
}

TEST_F(RewardSequencerTest, AMissingAnchorWaitsUntilItAppears) {
    DestroyImmediate(hub->Find("To"));
    user.AddPendingReward({.m_Currencies = {{"coins", 100}}});
    Sequencer().PlayRewardSequence(nullptr);
    // However long it takes, the reward stays pending while there is no anchor to land on: 1000 -
    // 100 = 900.
    Advance(2);
    EXPECT_TRUE(Sequencer().Playing());
    EXPECT_EQ(user.CoinBalanceDisplay(), 900);
    // A single tag may be written without a list.
    Spawn("/To: {position: [100, 50, 0], RewardItemTarget: {TargettingTags: coins_dest}}");
    ASSERT_TRUE(StepUntil([&] { return !Sequencer().Playing(); }));
    EXPECT_EQ(user.CoinBalanceDisplay(), 1000);
}

} // namespace
} // namespace Stonefray

namespace Stonefray {
namespace {

// Builds an expected split: `count` equal shares, then whatever is left over.
std::vector<int> Times(int count, int share, std::vector<int> rest = {}) {
    std::vector<int> shares(static_cast<size_t>(count), share);
    shares.insert(shares.end(), rest.begin(), rest.end());
    return shares;
}

TEST(CardExpRewardSpawnerTest, TheParticlesCarryTheWholeRewardAndTheSplitEnds) {
    struct Case {
        int reward, per;
        std::vector<int> shares;
    };
    // For 101 by 30, 101 / 30 gives 3 particles, which is raised to the fewest, 5. Each carries
    // 101 / 5 = 20, and a sixth takes the last 1.
    const Case cases[] = {
        {101, 30, Times(5, 20, {1})}, // at least the fewest, then the rest
        {3, 30, Times(3, 1)},         // a share of 0 would never end
        {12, 0, Times(12, 1)},        // nor would a per-particle 0
        {95, 3, Times(31, 3, {2})},   // the share of 29 particles, then the rest
    };
    for (const Case& c : cases) {
        // 5 and 30 bound the particle count from which the share is worked out, not the number of
        // shares: 95 by 3 ends up with 32 of them.
        const std::vector<int> shares = CardExpRewardSpawner::SplitReward(c.reward, c.per, 5, 30);
        EXPECT_EQ(shares, c.shares) << c.reward << " by " << c.per;
        EXPECT_EQ(std::accumulate(shares.begin(), shares.end(), 0), c.reward);
    }
}

// Icons fly over the hub's buttons on their way to the top bar: a tap meant for a button must not land on one.
using RewardIconTest = UITest;

TEST_F(RewardIconTest, AFlyingIconLetsATapThroughToTheButtonUnderIt) {
    // The gem comes after the button and is 4000 wide, so it lies over the spot that is tapped.
    Show(R"(
/Go: {inherits: UI/Button, with: {click: Said#Label.SetText(tapped)}}
/Said: {Label: }
/Gem: {inherits: Frontend/RewardGem, RectTransform: {Size: 4000}})");
    Tap(CentreOf("Go"));
    EXPECT_EQ(At<Label>("Said").Text(), "tapped");
}

} // namespace
} // namespace Stonefray
