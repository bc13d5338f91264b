/*
 * Checks the geometry of the arena progression track: where ticks and points stand, and how far
 * the bar is filled for a given experience. The ArenaTrack tests call plain functions with
 * numbers. The fixture's tests spawn a bar over the arena progression table of the shared
 * configuration, so a test that loads another track relies on the destructor to bring back the
 * first.
 */
#include "frontend/profile/ProgressionBar.h"

#include "data/GlobalConfig.h"
#include "data/tables/ArenaTable.h"
#include "support/EngineTest.h"
#include "ui/widgets/ProgressBars.h"

#include <gmock/gmock.h>

namespace Stonefray {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::FloatEq;

// The number of ticks is the whole division of total by spacing, counted from 0: 130 / 20 = 6
// gives 0 to 100, without 120. With 10 / 20 = 0 there is not even a tick at 0, and a spacing of 0
// gives an empty list.
TEST(ArenaTrack, TicksStandEverySpacingBelowTheTotalAndNeverDivideByNothing) {
    const std::tuple<const char*, int, int, std::vector<int>> cases[] = {
        {"an even track", 100, 20, {0, 20, 40, 60, 80}},
        {"an uneven one", 130, 20, {0, 20, 40, 60, 80, 100}},
        {"spacing past the total", 10, 20, {}},
        {"no spacing", 100, 0, {}},
        {"no track", 0, 20, {}},
    };
    for (const auto& [label, total, spacing, steps] : cases)
        EXPECT_THAT(ProgressionBarIncrementalMarkerSet::TickSteps(total, spacing), ElementsAreArray(steps)) << label;
}

// The inset is taken off both ends, so a point stands at inset + xp / total × (width - 2 × inset).
// Halfway on 300 with an inset of 10 that is 10 + 0.5 × 280 = 150. A total of 0 puts the point at
// the inset instead of dividing.
TEST(ArenaTrack, APointStandsInsideTheInsetsAndAtTheStartOfATrackWithoutLength) {
    const std::tuple<const char*, int, int, float, float, float> cases[] = {
        {"the middle", 50, 100, 300, 10, 150},  {"the end", 100, 100, 300, 10, 290},
        {"no inset", 25, 100, 400, 0, 100},     {"no track", 0, 0, 300, 10, 10},
        {"no track or inset", 5, 0, 300, 0, 0},
    };
    for (const auto& [label, xp, total, width, inset, x] : cases)
        EXPECT_THAT(TrackPosition(xp, total, width, inset), FloatEq(x)) << label;
}

class ProgressionBarTest : public EngineTest {
protected:
    ProgressionBarTest() { GlobalConfig::WithShippedTables(); }
    ~ProgressionBarTest() override { LoadTrack(m_shippedTrack); }

    ProgressionBar& Bar(std::string_view settings) {
        // The text goes through fmt, so doubled braces come out as single ones and the lone pair
        // takes the settings.
        GameObject& root = Spawn(fmt::format(R"(
ProgressionBar: {{ProgressBarFill: Fill, {}}}
/Fill: {{ProgressBarFill: {{}}}})",
                                             settings));
        Step();
        // Also takes the error away, so that a test can build a second bar and again find exactly
        // one.
        EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("Deprecated behaviour 'ProgressionBar'")));
        return *Ref(root.GetComponent<ProgressionBar>());
    }
    static void LoadTrack(const std::string& json) { GlobalConfig::Instance()->m_ArenaProgressionTable().Load(json); }

    // Kept as JSON text rather than as a reference, because LoadTrack replaces the table's
    // content.
    const std::string m_shippedTrack =
        JsonSerializer::Write(GlobalConfig::Instance()->m_ArenaProgressionTable().ArenaProgression()).dump();
};

TEST_F(ProgressionBarTest, TheFillRunsFromTheEndOfOnePaddingToTheStartOfTheOther) {
    const int total = GlobalConfig::Instance()->m_ArenaProgressionTable().MaxArenaXP();
    ProgressionBar& bar = Bar("Padding: 50, SizePerArenaXP: 2");
    // The padding of 50 counts at both ends. For a total of 1000 the width would be 2 × 1000 + 100
    // = 2100, and the fill would run from 50 / 2100 to 1 - 50 / 2100.
    const float width = 2.0f * static_cast<float>(total) + 100;
    EXPECT_THAT(bar.TotalBarWidth(), FloatEq(width));
    EXPECT_THAT(bar.BarFractionForXP(0), FloatEq(50 / width));
    EXPECT_THAT(bar.BarFractionForXP(total), FloatEq(1 - 50 / width));
    // This variant leaves the padding out. total / 2 is a whole division, so the result is 0.5
    // just for an even total.
    EXPECT_THAT(bar.BarFractionForXPTrueBar(total / 2), FloatEq(0.5f));
}

TEST_F(ProgressionBarTest, ADebugFigurePastTheTrackFillsAsForItsEnd) {
    const int total = GlobalConfig::Instance()->m_ArenaProgressionTable().MaxArenaXP();
    // Three times the track's end must fill the bar as far as the end itself, and not into the
    // padding behind it.
    ProgressionBar& bar = Bar(fmt::format("Padding: 50, SizePerArenaXP: 2, DebugArenaXP: {}", total * 3));
    const ProgressBarFill& fill = *Ref(bar.Owner().Find("Fill")->GetComponent<ProgressBarFill>());
    EXPECT_THAT(fill.CurrentFill(), FloatEq(bar.BarFractionForXP(total)));
}

// With no rewards the track has no length. The padded bar would still be 100 wide and could yield
// 50 / 100, and the bar without padding would divide by a width of 0; both must give 0.
TEST_F(ProgressionBarTest, ATrackWithoutRewardsOrPaddingLeavesTheBarEmpty) {
    LoadTrack(R"({"id": 1, "rewards": {}})");
    const std::tuple<const char*, const char*> cases[] = {
        {"padding", "Padding: 50, SizePerArenaXP: 2"},
        {"no padding", "Padding: 0, SizePerArenaXP: 2"},
    };
    for (const auto& [label, settings] : cases) {
        ProgressionBar& bar = Bar(settings);
        EXPECT_EQ(bar.BarFractionForXP(0), 0) << label;
        EXPECT_EQ(bar.BarFractionForXPTrueBar(10), 0) << label;
    }
}

} // namespace
} // namespace Stonefray
