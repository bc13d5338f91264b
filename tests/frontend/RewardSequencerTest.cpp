#include "frontend/rewards/RewardSequencer.h"

#include "data/GlobalConfig.h"
#include "data/profile/PlayerRewardUpdate.h"
#include "data/profile/StonefrayUser.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scenes.h"
#include "support/EngineTest.h"

#include <numeric>

namespace Stonefray {
namespace {

/// A hub in miniature: a canvas for the icons, an anchor to fly from and one to land on, and the sequencer.
class RewardSequencerTest : public EngineTest {
protected:
    RewardSequencerTest() {
        AddContent("resources/Test/Coin.yaml", "RewardItemComponent: {MoveSpeedRange: {min: 2, max: 2}}\n");
        hub = &Spawn(R"(
/Canvas: {tag: RewardItemCanvas, Canvas: {}}
/From: {position: [0, 0, 0], RewardItemTarget: {TargettingTags: [coins_source, gems_source]}}
/To: {position: [100, 50, 0], RewardItemTarget: {TargettingTags: [coins_dest, gems_dest]}}
/Sequencer:
  PlayerRewardSequencer: {CoinRewardTemplate: res:Test/Coin, GemRewardTemplate: res:Test/Coin, CoinsPerCoinItem: 100,
                          ItemSpawnDelay: 0}
)");
        user.OnUserBankUpdated({{"coins", 1000}, {"gems", 10}});
        user.ClearPendingReward();
        user.OnBankDisplayChanged.Add(
            this, [this](StonefrayUser& changed) { coinsShown.push_back(changed.CoinBalanceDisplay()); });
    }

    PlayerRewardSequencer& Sequencer() { return PlayerRewardSequencer::Instance(); }
    int Icons() const { return static_cast<int>(Scenes::FindAll<RewardItemComponent>().size()); }

    GlobalConfig& config = GlobalConfig::WithShippedTables();
    StonefrayUser& user = StonefrayUser::GetLocalUser();
    GameObject* hub = nullptr;
    std::vector<int> coinsShown;
};

TEST_F(RewardSequencerTest, IconsFlyInStepsAndTheBalanceCountsUp) {
    user.AddPendingReward({.m_Currencies = {{"coins", 250}}});
    coinsShown.clear();
    Sequencer().PlayRewardSequence(nullptr);
    EXPECT_TRUE(Sequencer().Playing());
    Step(2);
    EXPECT_EQ(Icons(), 3) << "100, 100 and 50, all at once without a spawn delay";
    EXPECT_EQ(user.CoinBalanceDisplay(), 750);

    ASSERT_TRUE(StepUntil([&] { return !Sequencer().Playing(); }));
    EXPECT_EQ(user.CoinBalanceDisplay(), 1000);
    EXPECT_THAT(coinsShown, testing::IsSupersetOf({850, 950, 1000}));
    EXPECT_EQ(Icons(), 0);
}

TEST_F(RewardSequencerTest, ASecondRequestWhilePlayingPlaysOnlyWhatIsLeft) {
    user.AddPendingReward({.ArenaXP = 3, .m_Currencies = {{"coins", 100}, {"gems", 2}}});
    Sequencer().PlayRewardSequence(nullptr);
    Step(3);
    user.AddPendingReward({.m_Currencies = {{"coins", 50}}});
    Sequencer().PlayRewardSequence(nullptr);

    int lowest = 1 << 30;
    ASSERT_TRUE(StepUntil([&] {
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
    DestroyImmediate(hub->Find("Canvas"));
    ASSERT_TRUE(StepUntil([&] { return !Sequencer().Playing(); }, 2));
    EXPECT_EQ(user.CoinBalanceDisplay(), 1000);

    // A target that goes on the way is arrived at at once.
    user.AddPendingReward({.m_Currencies = {{"coins", 100}}});
    Spawn("/Canvas: {tag: RewardItemCanvas, Canvas: {}}");
    Sequencer().PlayRewardSequence(nullptr);
    Step(3);
    DestroyImmediate(hub->Find("To"));
    ASSERT_TRUE(StepUntil([&] { return !Sequencer().Playing(); }, 2));
    EXPECT_EQ(user.CoinBalanceDisplay(), 1000);
}

TEST_F(RewardSequencerTest, LeftoversAreClearedAfterTheLastRun) {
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
    EXPECT_EQ(user.PendingReward()->GetCurrencyCount("coins"), 0);
    EXPECT_FALSE(Sequencer().Playing());
}

TEST_F(RewardSequencerTest, AMissingAnchorWaitsUntilItAppears) {
    DestroyImmediate(hub->Find("To"));
    user.AddPendingReward({.m_Currencies = {{"coins", 100}}});
    Sequencer().PlayRewardSequence(nullptr);
    Advance(2);
    EXPECT_TRUE(Sequencer().Playing());
    EXPECT_EQ(user.CoinBalanceDisplay(), 900);
    Spawn("/To: {position: [100, 50, 0], RewardItemTarget: {TargettingTags: coins_dest}}");
    ASSERT_TRUE(StepUntil([&] { return !Sequencer().Playing(); }));
    EXPECT_EQ(user.CoinBalanceDisplay(), 1000);
}

} // namespace
} // namespace Stonefray

namespace Stonefray {
namespace {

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
    const Case cases[] = {
        {101, 30, Times(5, 20, {1})}, // at least the fewest, then the rest
        {3, 30, Times(3, 1)},         // a share of 0 would never end
        {12, 0, Times(12, 1)},        // nor would a per-particle 0
        {95, 3, Times(31, 3, {2})},   // the share of 29 particles, then the rest
    };
    for (const Case& c : cases) {
        const std::vector<int> shares = CardExpRewardSpawner::SplitReward(c.reward, c.per, 5, 30);
        EXPECT_EQ(shares, c.shares) << c.reward << " by " << c.per;
        EXPECT_EQ(std::accumulate(shares.begin(), shares.end(), 0), c.reward);
    }
}

} // namespace
} // namespace Stonefray
