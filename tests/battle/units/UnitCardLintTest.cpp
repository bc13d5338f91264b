/*
 * Checks that the lint for unit cards reports missing templates by their exact path and finds
 * attack settings that do not add up. One test alters the card table in memory as it is loaded;
 * the other hands a faulty template to the lint and looks for the message.
 */
#include "battle/units/UnitCardLint.h"

#include "data/GlobalConfig.h"
#include "data/cards/CardDetails.h"
#include "engine/core/Content.h"
#include "engine/core/Files.h"
#include "engine/core/Lint.h"
#include "support/EngineTest.h"
#include "support/ShippedCards.h"

#include <nlohmann/json.hpp>

namespace Stonefray {
namespace {

using testing::Contains;
using testing::HasSubstr;

class UnitCardLintTest : public EngineTest {};

TEST_F(UnitCardLintTest, AUnitCardWithoutItsTemplatesIsToldWhichFilesToAdd) {
    const std::vector<int> shipped = ShippedCards::Ids();
    int unused = 1001;
    // Skips the ids that already have a folder, so that the templates are certain to be missing.
    while (std::ranges::count(shipped, unused) != 0)
        ++unused;
    // The first unit of the table takes an id that no folder of templates has yet, as a new card does.
    GlobalConfig& config = GlobalConfig::WithShippedTables();
    // Passes each table through unchanged except the card table, where the first unit's id is
    // replaced.
    const auto read = [&](const std::string& name) {
        Json json = Json::parse(Files::Read(Content::DefaultRoot() / "tables" / name).value());
        if (name == "Card_Table.json") {
            const auto unit = std::ranges::find_if(
                json["cards"], [](const Json& row) { return row["card_type"] == CardDetails::CardTypeUnit; });
            (*unit)["card_id"] = unused;
        }
        return json.dump();
    };
    config.SetTables(GameTables::Load(read), "new card");

    Lint lint;
    LintUnitCards(lint);
    const std::string folder = fmt::format("resources/Cards/{}/", unused);
    EXPECT_THAT(lint.Errors(), Contains(HasSubstr(folder + "Skins/default.yaml: a unit's card needs this look")));
    EXPECT_THAT(lint.Errors(), Contains(HasSubstr(folder + "Preview.yaml: a unit's card needs this look-only ghost")));
}

TEST_F(UnitCardLintTest, ANumberOfBlowsThatLeavesASliverOfABlockIsAMistake) {
    // Three shares that each round down do not quite make up the whole, so a fourth blow is needed
    // for the rest.
    const Mistake mistakes[] = {{"AttackMethodMeleeFixedBlockHits: {NumberOfHits: 3}", "which then takes 4 blows"}};
    ExpectTheLintToFindEach(mistakes, "tag: a");
}

} // namespace
} // namespace Stonefray
