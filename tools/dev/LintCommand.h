#pragma once

#include <filesystem>
#include <vector>

namespace Stonefray {

/// Checks the game's content with any folders laid over it, prints what is wrong, and gives the exit code.
int RunLint(const std::vector<std::filesystem::path>& extraContent);

} // namespace Stonefray
