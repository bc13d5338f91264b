#pragma once

#include <filesystem>

namespace Stonefray {

class Lint;

/// The journey that puts every card on the board for a look is kept by hand, so the lint names each card of the table
/// that it leaves out: a new card is then looked at in the game before it ships.
void RequireEveryCardDealt(Lint& lint, const std::filesystem::path& journey);

} // namespace Stonefray
