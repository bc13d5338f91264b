/*
 * Reads a journey as plain text, gathers the card ids from its `deal` lines and holds them against
 * the shipped card table. Each card of the table without such a line becomes an error of its own.
 */
#include "devtools/JourneyLint.h"

#include "data/GlobalConfig.h"
#include "data/tables/CardTable.h"
#include "engine/core/Files.h"
#include "engine/core/Lint.h"
#include "engine/core/Text.h"

#include <set>
#include <sstream>

namespace Stonefray {

void RequireEveryCardDealt(Lint& lint, const std::filesystem::path& journey) {
    const std::string name = "tests/journeys/" + journey.filename().string();
    const std::optional<std::string> text = Files::Read(journey);
    // Stops at this one error, as otherwise every card would be reported too.
    if (!text)
        return lint.Error(fmt::format("{}: there is no such journey, which puts every card on the board", name));

    // A card is dealt as the last word of a `deal` line, both to the hand and as a formation's block.
    std::set<int> dealt;
    std::istringstream lines(*text);
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with("deal "))
            if (const std::optional<int> id = Text::ParseInt(line.substr(line.find_last_of(' ') + 1)))
                dealt.insert(*id);

    for (const auto& [id, row] : GlobalConfig::WithShippedTables().CardTable().Cards())
        if (!dealt.contains(id))
            lint.Error(fmt::format("{}: it puts no card {} on the board: deal it and drag it to a free cell, as it "
                                   "does the others",
                                   name, id));
}

} // namespace Stonefray
