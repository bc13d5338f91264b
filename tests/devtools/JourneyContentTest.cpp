/*
 * Checks that the journey showing every card deals each card of the shipped table, and that the
 * lint rule behind this notices a gap. The shipped journey must pass; a copy without one card must
 * give exactly one error naming that card.
 */
#include "devtools/JourneyLint.h"
#include "engine/core/Content.h"
#include "engine/core/Files.h"
#include "engine/core/Lint.h"
#include "support/EngineTest.h"
#include "support/ShippedCards.h"

#include <gmock/gmock.h>

namespace Stonefray {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class JourneyContent : public EngineTest {};

TEST_F(JourneyContent, TheLookAtEveryCardMustDealEveryCardOfTheTable) {
    const std::filesystem::path shipped = Content::DefaultRoot().parent_path() / "tests/journeys/every-card.journey";
    Lint lint;
    RequireEveryCardDealt(lint, shipped);
    EXPECT_THAT(lint.Errors(), IsEmpty());

    // The same journey with the last card of the table left out, as when a card is added and the journey is not.
    const int left = ShippedCards::Ids().back();
    std::string journey;
    std::istringstream lines(Files::Read(shipped).value());
    for (std::string line; std::getline(lines, line);)
        if (!(line.starts_with("deal ") && line.ends_with(" " + std::to_string(left))))
            journey += line + "\n";
    // The altered journey goes to a scratch folder, which leaves the shipped one untouched. The
    // error still names the journey by its usual path.
    const ScratchFolder folder;
    Files::Write(folder.Path() / "every-card.journey", journey);
    Lint without;
    RequireEveryCardDealt(without, folder.Path() / "every-card.journey");
    EXPECT_THAT(without.Errors(),
                ElementsAre(HasSubstr(fmt::format("tests/journeys/every-card.journey: it puts no card {}", left))));
}

} // namespace
} // namespace Stonefray
