/*
 * Drives the data sources the interface binds to by changing what lies beneath them: the tables,
 * the local user's inventory or a profile. Each test loads the shipped tables, makes its change
 * and reads the bound properties back through GetTypedValue. Sources reached through Instance are
 * shared objects, so what they show depends on the order of the loading, refreshing and binding
 * calls.
 */
#include "data/GlobalConfig.h"
#include "data/profile/StonefrayUser.h"
#include "data/tables/CardEconomyTable.h"
#include "engine/core/Json.h"
#include "support/EngineTest.h"
#include "ui/binding/CardDataSource.h"
#include "ui/binding/ItemsDataSource.h"
#include "ui/binding/PlayerProfileDataSource.h"

namespace Stonefray {
namespace {

using GameDataSourcesTest = EngineTest;

TEST_F(GameDataSourcesTest, ACardShowsHowNearItsNextLevelIs) {
    GlobalConfig& config = GlobalConfig::WithShippedTables();
    CardValues card;
    card.Populate(1001, 0);
    EXPECT_FALSE(card.PlayerOwnsCard.GetTypedValue());
    EXPECT_EQ(card.NextLevelProgress.GetTypedValue(), 0);

    // Two cards more than needed shows that progress stops at 1 while the text keeps the real
    // count: if 10 were needed, it would read "12/10".
    const int needed = config.CardEconomyTable().UpgradeCostCards(1001, 1);
    StonefrayUser::GetLocalUser().OnUserInventoryUpdated({{5001, needed + 2}});
    card.Populate(1001, 1);
    EXPECT_TRUE(card.CanLevelUp.GetTypedValue());
    EXPECT_EQ(card.NextLevelProgress.GetTypedValue(), 1);
    EXPECT_EQ(card.NextLevelProgressText.GetTypedValue(), fmt::format("{}/{}", needed + 2, needed));
    card.Populate(1001, card.MaxLevel.GetTypedValue());
    EXPECT_FALSE(card.CanLevelUp.GetTypedValue());

    // An id with no card logs one error and leaves the values alone, so the card still shows 1001.
    card.Populate(1999, 1);
    EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
    EXPECT_EQ(card.Id.GetTypedValue(), 1001);
}

TEST_F(GameDataSourcesTest, ItemsAreListedOnceThereAreTablesWithTheOwnedOnesFirst) {
    const auto& items = AvatarsDataSource::Instance().Items;
    EXPECT_FALSE(items.HoldsArray());
    GlobalConfig::WithShippedTables();
    GlobalConfig::RefreshDataSources();
    ASSERT_GT(items.Length(), 1);

    StonefrayUser& user = StonefrayUser::GetLocalUser();
    // The last item in the list is granted, so finding it in front proves that owning it moved it
    // there.
    const int rarest = items.GetTypedValue().back()->Id.GetTypedValue();
    user.OnUserInventoryUpdated({{rarest, 1}});
    user.OnInventoryChanged(user);
    const auto first = items.GetTypedValue().front();
    EXPECT_EQ(first->Id.GetTypedValue(), rarest);
    EXPECT_FALSE(first->IsEquipped.GetTypedValue());
    user.EquipItem(rarest, true);
    EXPECT_TRUE(first->IsEquipped.GetTypedValue());
}

TEST_F(GameDataSourcesTest, AProfileSourceFollowsOnlyTheLastProfileBound) {
    GlobalConfig::WithShippedTables();
    auto& source = OpponentPlayerProfileDataSource::Instance();
    EXPECT_EQ(IDataSource::GetDataSource("OpponentPlayerProfile"), &source);
    PublicUserProfile first, second;
    source.Bind(first);
    source.Bind(second);
    // The rating is cut down to a whole number, not rounded: 12.9 shows as 12. The first profile
    // speaks last, so a source still listening to it would lose the 12.
    second.SkillRating = 12.9f;
    second.InvokeOnChanged();
    first.InvokeOnChanged();
    EXPECT_EQ(source.SkillRating.GetTypedValue(), 12);
}

} // namespace
} // namespace Stonefray
