#pragma once

#include <cstddef>
#include <string_view>

namespace Stonefray::Server {

/// Names reach other players' rich-text labels, so they hold no markup and nothing invisible.
bool IsValidDisplayName(std::string_view name);
/// The same rule, for a name of another length.
bool IsValidName(std::string_view name, size_t minLength, size_t maxLength);

} // namespace Stonefray::Server
