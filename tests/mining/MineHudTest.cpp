/*
 * Checks the texts and numbers of the mining screen. The first tests call MineHud's static
 * functions with plain values. The fixture then builds the displays as a scene from text, feeds
 * them player data as JSON through Apply, and reads the labels back after a Step.
 */
#include "mining/MineHud.h"

#include "data/ServerClock.h"
#include "data/profile/PlayerRewardUpdate.h"
#include "engine/ui/Label.h"
#include "support/ScriptedBackend.h"
#include "ui/widgets/ProgressBars.h"

namespace Stonefray {
namespace {

// Hours are dropped when zero but minutes are not. 4000 is 3600 + 400, and 400 is 6 * 60 + 40.
TEST(MineHud, CountdownsShowMinutesAndSecondsAndTheHoursWhenThereAreAny) {
    const struct {
        std::int64_t seconds;
        std::string_view text;
    } cases[] = {
        {170, "2m 50s"}, {59, "0m 59s"}, {0, "0m 0s"}, {3599, "59m 59s"}, {3600, "1h 0m 0s"}, {4000, "1h 6m 40s"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(MineHud::CountdownText(seconds), text) << seconds;
}

// The result is the recharge less the remainder of elapsed by recharge, so a full 300 starts again
// at 300 rather than giving 0. In C++ -10 % 300 is -10, hence 310 for a refresh slightly in the
// future.
TEST(MineHud, TheNextPointComesOneRechargeAfterTheLastAndNeverBeforeNow) {
    const struct {
        std::int64_t elapsed;
        int recharge;
        std::int64_t remaining;
    } cases[] = {
        {130, 300, 170}, {0, 300, 300}, {300, 300, 300}, {1330, 5400, 4070}, {-10, 300, 310},
    };
    for (const auto& [elapsed, recharge, remaining] : cases)
        EXPECT_EQ(MineHud::SecondsToNextPoint(elapsed, recharge), remaining) << elapsed << " of " << recharge;
}

// Without a check for a zero maximum, 0 / 0 would give NaN and 3 / 0 infinity.
TEST(MineHud, AStaminaBarWithoutAMaximumIsEmptyRatherThanNotANumber) {
    EXPECT_FLOAT_EQ(MineHud::StaminaFill(2.7f, 10), 0.27f);
    EXPECT_EQ(MineHud::StaminaFill(0, 0), 0.0f);
    EXPECT_EQ(MineHud::StaminaFill(3, 0), 0.0f);
}

/// The five displays over the shipped tables: 300 seconds a point, 20 at the first pickaxe level.
class MineDisplaysTest : public ScriptedBackendTest {
protected:
    MineDisplaysTest() {
        ServerClock::SetOffsetSeconds(0);
        m_root = &Spawn(R"(
/Floor: {Label: , MineFloorText: }
/Stamina:
  MiningStaminaDisplay: {CurrentManaText: Now, MaxManaText: Max, ProgressBar: Bar}
  /Now: {Label: }
  /Max: {Label: }
  /Bar: {ProgressBarFill: }
/Recharge: {Label: , MiningFullStaminaTimeDisplay: {DisplayText: .}}
/Reset: {Label: , MiningResetTimeDisplay: }
/Last: {Label: , MiningCurrentCoordinateDisplay: })");
    }

    std::string Text(std::string_view path) const { return Ref(m_root->Find(path)->GetComponent<Label>())->Text(); }

    GameObject* m_root = nullptr;
};

TEST_F(MineDisplaysTest, TheyShowTheLevelTheStaminaTheRechargeTheResetAndTheLastCell) {
    const std::int64_t now = ServerClock::ServerUTCSecondsUnixTime();
    // Times are sent in milliseconds. A refresh 210 seconds ago at 300 a point adds 0.7 to the 2
    // points and leaves 90 seconds to the next. Cell 23 at width 10 is x 3, z 2, and level 2 is
    // shown as floor 3.
    Apply(fmt::format(R"({{"playerDetails": {{"mine_level": 2}},
                         "playerMiningState": {{"stamina": 2, "last_refresh": {}}},
                         "playerMiningMap": {{"width": 10, "depth": 8, "base_seed": 5, "expiry": {},
                                             "mined_blocks": [3, 13, 23], "block_types": {{}}}}}})",
                      (now - 210) * 1000, (now + 2 * 3600 + 5 * 60) * 1000));
    Step();
    EXPECT_EQ(Text("Floor"), "3");
    EXPECT_EQ(Text("Stamina/Now"), "2") << "2.7 points are shown as the whole points";
    EXPECT_EQ(Text("Stamina/Max"), "MAX 20");
    EXPECT_NEAR(Ref(m_root->Find("Stamina/Bar")->GetComponent<ProgressBarFill>())->CurrentFill(), 2.7f / 20, 0.01f);
    EXPECT_EQ(Text("Recharge"), "1m 30s");
    EXPECT_EQ(Text("Reset"), "2h 5m");
    EXPECT_EQ(Text("Last"), "3,2");

    // There is no Step before the next check, so the label must change during Apply itself.
    Apply(R"({"playerDetails": {"mine_level": 3}})");
    EXPECT_EQ(Text("Floor"), "4") << "the level follows the details at once";
}

} // namespace
} // namespace Stonefray
