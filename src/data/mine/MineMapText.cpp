/*
 * Renders a mine as text for people to read and for tests to compare. Both functions ask
 * GetCellContent about each cell and use the content's number as an index, Draw into the symbols
 * and Counts into its tallies. What they show is therefore the present state, with dug cells as
 * open floor.
 */
#include "data/mine/MineMapText.h"

#include <array>
#include <fmt/format.h>

namespace Stonefray::MineMapText {

namespace {

using Content = MineMap::CellContentType;

// Both tables follow the order of CellContentType, so a new content needs its entry at the same
// position in each.
constexpr std::array<char, static_cast<std::size_t>(Content::Max)> Symbols{'.', 'd', 'g', '*', 'c', 'q', '?', '#'};
constexpr std::array<const char*, static_cast<std::size_t>(Content::Max)> Names{
    "empty", "dirt", "gold", "diamonds", "cards", "quest items", "shroud", "rock"};

} // namespace

std::string Draw(const MineMap& map) {
    std::string text;
    // The extra column is the line break: 10 by 5 cells take 55 characters.
    text.reserve(static_cast<std::size_t>(std::max(map.WidthCells() + 1, 0)) *
                 static_cast<std::size_t>(std::max(map.DepthCells(), 0)));
    // The -1 is a filler, as the loop tests for an empty list again before it compares the entry.
    const MineMap::GridNode entry =
        map.CellIndexToCoords(map.Details().m_MinedCellsArray.empty() ? -1 : map.Details().m_MinedCellsArray.front());
    for (int z = 0; z < map.DepthCells(); ++z) {
        for (int x = 0; x < map.WidthCells(); ++x) {
            // Tested first, so the ladder hides the entry if they share a cell.
            if (map.LadderCell() == MineMap::GridNode{x, z})
                text += 'H';
            else if (!map.Details().m_MinedCellsArray.empty() && entry == MineMap::GridNode{x, z})
                text += '@';
            else
                text += Symbols[static_cast<std::size_t>(map.GetCellContent(x, z))];
        }
        text += '\n';
    }
    return text;
}

std::string Counts(const MineMap& map) {
    std::array<int, static_cast<std::size_t>(Content::Max)> counts{};
    for (int z = 0; z < map.DepthCells(); ++z)
        for (int x = 0; x < map.WidthCells(); ++x)
            ++counts[static_cast<std::size_t>(map.GetCellContent(x, z))];
    std::string line = fmt::format("{}x{} seed {}: {} rock", map.WidthCells(), map.DepthCells(), map.MapSeed(),
                                   counts[static_cast<std::size_t>(Content::OutOfBounds)]);
    // Rock already leads the line, so the loop ends just before it.
    for (std::size_t content = 0; content < static_cast<std::size_t>(Content::OutOfBounds); ++content)
        line += fmt::format(", {} {}", counts[content], Names[content]);
    return line;
}

} // namespace Stonefray::MineMapText
