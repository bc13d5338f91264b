#pragma once

#include <string>
#include <vector>

namespace Stonefray {

class GlobalConfig;

/// Checks the loaded tables against each other, against the rest of the content, and against what the code and the
/// wire format assume of them. Each mistake starts with its table's file.
std::vector<std::string> FindTableMistakes(GlobalConfig& config);

} // namespace Stonefray
