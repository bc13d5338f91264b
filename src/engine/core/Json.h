#pragma once

#include <nlohmann/json_fwd.hpp>

namespace Stonefray {

/// JSON that keeps its keys in order: the order of a deck's keys decides its shuffle.
/// Source files that look inside a value include <nlohmann/json.hpp> themselves.
using Json = nlohmann::ordered_json;

} // namespace Stonefray
