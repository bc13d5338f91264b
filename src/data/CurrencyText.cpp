/*
 * Writes an amount of currency as text; a code without a configured currency leaves the number
 * alone.
 */
#include "data/CurrencyText.h"

#include "data/GlobalConfig.h"
#include "engine/core/Format.h"

namespace Stonefray {

std::string StringUtils::FormatCurrencyString(std::string_view currencyCode, int quantity) {
    return Format("{0}{1:N0}", GlobalConfig::Instance()->GetCurrencySpriteTag(currencyCode), quantity);
}

} // namespace Stonefray
