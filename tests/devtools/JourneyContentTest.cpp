#include "engine/core/Content.h"
#include "engine/core/Files.h"
#include "engine/core/Text.h"
#include "support/EngineTest.h"
#include "support/ShippedCards.h"

#include <gmock/gmock.h>

#include <set>
#include <sstream>

namespace Stonefray {
namespace {

/// The cards that a journey deals: the last word of each `deal` line.
std::set<int> CardsDealtIn(const std::string& journey) {
    std::set<int> dealt;
    std::istringstream lines(Files::Read(Content::DefaultRoot().parent_path() / "tests/journeys" / journey).value());
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with("deal "))
            continue;
        if (const std::optional<int> id = Text::ParseInt(line.substr(line.find_last_of(' ') + 1)))
            dealt.insert(*id);
    }
    return dealt;
}

class JourneyContent : public EngineTest {};

TEST_F(JourneyContent, TheLookAtEveryCardDealsEveryCardOfTheTable) {
    const std::vector<int> shipped = ShippedCards::Ids();
    const std::set<int> dealt = CardsDealtIn("every-card.journey");
    for (const int id : shipped)
        EXPECT_TRUE(dealt.contains(id)) << "tests/journeys/every-card.journey puts no card " << id << " on the board";
}

} // namespace
} // namespace Stonefray
