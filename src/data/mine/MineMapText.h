#pragma once

// A mine as text, one character a cell and one line a row from z = 0 down, for the developer's mine command and the
// tests that hold maps fixed: '#' rock, '.' open floor, 'd' dirt, 'g' gold, '*' diamonds, 'c' cards, 'q' a quest
// item, '?' a cell that shows as shroud; '@' marks the entry and 'H' the ladder.

#include "data/mine/MineMap.h"

#include <string>

namespace Stonefray::MineMapText {

std::string Draw(const MineMap& map);
/// The number of rock cells and of each content, on one line.
std::string Counts(const MineMap& map);

} // namespace Stonefray::MineMapText
