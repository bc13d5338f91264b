#include "data/GlobalConfig.h"
#include "data/profile/StonefrayUser.h"
#include "frontend/profile/LocalPlayerProfileDataSource.h"
#include "support/EngineTest.h"

#include <cmath>

namespace Stonefray {
namespace {

using Source = LocalPlayerProfileDataSource;

TEST(PlayerIdFormat, GroupsOfSixWithNoDashBeforeALoneLastCharacter) {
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
    user.Equips.Emotes = {0, 0, 0};
    Source& source = Source::Instance();
    user.OnProfileChanged(user);
    EXPECT_EQ(user.Equips.Emotes.size(), 6u);
    EXPECT_EQ(source.EquippedEmotes.GetTypedValue().size(), 6u);

    // Far more experience than a level needs.
    user.CurrentPlayerXP = 1 << 30;
    user.OnProfileChanged(user);
    const float fraction = source.CurrentXPLevelFraction.GetTypedValue();
    EXPECT_TRUE(std::isfinite(fraction));
    EXPECT_GE(fraction, 0);
    EXPECT_LE(fraction, 1);
}

} // namespace
} // namespace Stonefray
