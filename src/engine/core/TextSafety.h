#pragma once

// What the server makes of texts that players send for others to read: names must compare as readers see them, and
// nothing may reach another player's screen that steers it rather than shows.

#include <string>
#include <string_view>

namespace Stonefray::Text {

/// Without the characters that steer a terminal or the direction of text rather than show anything: the C0 and C1
/// controls (all but the newline), DEL, and the bidirectional embeddings, overrides and isolates.
std::string WithoutControls(std::string_view text);
/// Folded by Unicode's rules and in composed form, so that two names that differ only by case read the same.
std::string CaseFolded(std::string_view text);

} // namespace Stonefray::Text
