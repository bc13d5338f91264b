#pragma once

#include <string>
#include <string_view>

namespace Stonefray::StringUtils {

/// The currency's inline icon, then the quantity with group separators. It lives with the tables because the icon is
/// theirs to name.
std::string FormatCurrencyString(std::string_view currencyCode, int quantity);

} // namespace Stonefray::StringUtils
