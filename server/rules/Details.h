#pragma once

#include <string_view>

namespace Stonefray::Server {

/// Names reach other players' rich-text labels, so they hold no markup and nothing invisible.
bool IsValidDisplayName(std::string_view name);

} // namespace Stonefray::Server
