/*
 * Checks how the local player's profile is turned into what the views show: the grouped player id,
 * the padded emotes, the experience bar and the home arena. The tests change the user, raise the
 * matching event by hand and read the data sources or labels that follow it. The arena test also
 * depends on the pending reward, which keeps newly won stars out of the display until it is
 * cleared.
 */
#include "data/GlobalConfig.h"
#include "data/profile/PlayerRewardUpdate.h"
#include "data/profile/StonefrayUser.h"
#include "frontend/profile/LocalPlayerProfileDataSource.h"
#include "support/EngineTest.h"

#include <cmath>

namespace Stonefray {
namespace {

using Source = LocalPlayerProfileDataSource;

// A dash goes in after each six characters if at least two more follow. Seven characters therefore
// stay whole, eight become "abcdef-gh", and a length that is a multiple of six gets no dash at its
// end.
TEST(PlayerIdFormat, GroupsOfSixWithNoDashBeforeALoneLastCharacter) {
    // The first entry spells out std::pair to give the list its element type, from which the
    // braced entries after it are built.
    for (const auto& [id, shown] : {std::pair("", ""),
                                    {"abcdef", "abcdef"},
                                    {"abcdefg", "abcdefg"},
                                    {"abcdefgh", "abcdef-gh"},
                                    {"abcdefghijklmnopqrstuvwx", "abcdef-ghijkl-mnopqr-stuvwx"}})
        EXPECT_EQ(Source::FormatPlayerId(id), shown) << id;
}

class ProfileViewsTest : public EngineTest {
protected:
    GlobalConfig& config = GlobalConfig::WithShippedTables();
    StonefrayUser& user = StonefrayUser::GetLocalUser();
};

TEST_F(ProfileViewsTest, EmotesArePaddedToSixAndTheExperienceFractionStaysWithinTheBar) {
    user.Equips().Emotes = {0, 0, 0};
    // Fetching the instance first makes sure that the source exists when the event is raised.
    Source& source = Source::Instance();
    user.OnProfileChanged(user);
    // The padding reaches the user's own list as well as the source's: three emotes become six in
    // both.
    EXPECT_EQ(user.Equips().Emotes.size(), 6u);
    EXPECT_EQ(source.EquippedEmotes.GetTypedValue().size(), 6u);

    // Far more experience than a level needs.
    user.CurrentPlayerXP = 1 << 30;
    user.OnProfileChanged(user);
    const float fraction = source.CurrentXPLevelFraction.GetTypedValue();
    // A level without a next one could make the fraction a division by zero, so the value must be
    // finite as well as between 0 and 1.
    EXPECT_TRUE(std::isfinite(fraction));
    EXPECT_GE(fraction, 0);
    EXPECT_LE(fraction, 1);
}

} // namespace
} // namespace Stonefray

#include "engine/ui/Label.h"
#include "frontend/profile/ArenaViews.h"

namespace Stonefray {
namespace {

// The arena shown follows the displayed stars, not the total. With 115 stars of which 25 are
// pending, the display stands at 115 - 25 = 90, below the 100 that Clover Keep takes, so the old
// name stays until the reward is cleared.
TEST_F(ProfileViewsTest, ANewArenaArrivesWithTheStarsThatReachItAndIsAnnouncedAndExplained) {
    // Training Yard is left at 100 stars for Clover Keep, which is left at 700 for Ember Quarry.
    user.OnUserInventoryUpdated({{2100, 1}});
    user.ArenaXP = 90;
    GameObject& hub = Spawn(R"(
HomeArena: {IslandRoot: Island, NameText: Name}
/Island: {}
/Name: {Label: {}}
/NewArena: {NewArenaPopup: {Home: ..}}
)");
    const auto name = [&] { return hub.Find("Name")->GetComponent<Label>()->Text(); };
    const HomeArena& home = *hub.GetComponent<HomeArena>();
    NewArenaPopup& announcement = *hub.Find("NewArena")->GetComponent<NewArenaPopup>();
    EXPECT_EQ(name(), "Training Yard");
    EXPECT_FALSE(home.HasArrival()) << "where a session starts is no news";

    // The server has answered a win: the stars and the new arena are the player's, the stars still on their way.
    user.AddPendingReward({.ArenaXP = 25});
    user.ArenaXP = 115;
    user.OnUserInventoryDelta({{2101, 1}});
    EXPECT_EQ(name(), "Training Yard") << "the count beside the name still shows 90";
    EXPECT_FALSE(announcement.ShouldShow());

    user.ClearPendingReward();
    // Clearing the reward changes what should be displayed, and this event makes the views read it
    // again.
    user.InvokeDetailsDisplayChanged();
    EXPECT_EQ(name(), "Clover Keep");
    EXPECT_EQ(home.ArenaId(), 2101);
    EXPECT_TRUE(announcement.ShouldShow());

    ArenaInfoPopup::Fill(home.ArenaId(), home.HasArrival());
    const ArenaInfoDataSource& info = ArenaInfoDataSource::Instance();
    EXPECT_TRUE(info.IsNew.GetTypedValue());
    EXPECT_EQ(info.Name.GetTypedValue(), "Clover Keep");
    EXPECT_EQ(info.Stars.GetTypedValue(), "You have 115 stars. A win brings 20 to 30 stars, a defeat 4 to 8.");
    EXPECT_EQ(info.Next.GetTypedValue(), "At 700 stars you move up to Ember Quarry.");
    // 2103 has no arena after it, so the line on the next one must say so instead of naming a star
    // count.
    ArenaInfoPopup::Fill(2103, false);
    EXPECT_THAT(info.Next.GetTypedValue(), testing::StartsWith("This is the highest arena."));
}

} // namespace
} // namespace Stonefray
