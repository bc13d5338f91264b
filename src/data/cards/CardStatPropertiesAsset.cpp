/*
 * Turns a stat's fixed-point value into the text that a card screen shows. The asset hands the
 * value and its format text to whichever formatter it refers to, then appends the unit. The
 * formatters keep no state between calls, so one can serve several stats.
 */
#include "data/cards/CardStatPropertiesAsset.h"

#include "engine/core/Format.h"
#include "engine/core/Lint.h"
#include "foundation/Translation.h"

namespace Stonefray {

std::string IntStatFormatter::GetFormattedNumber(Fixed64 number, std::string_view formatSpecifier) const {
    return ToText(number.ToInt(), formatSpecifier);
}

std::string FloatStatFormatter::GetFormattedNumber(Fixed64 number, std::string_view formatSpecifier) const {
    return ToText(number.ToFloat(), formatSpecifier);
}

std::string MoveSpeedStatFormatter::GetFormattedNumber(Fixed64 number, std::string_view formatSpecifier) const {
    const Fixed64 fraction = std::max(Fixed64::Zero, (number - MinMoveSpeed) / (MaxMoveSpeed - MinMoveSpeed));
    // The slowest speed fills one pip and the fastest fills them all. With the defaults, 1.3 lies
    // halfway from 0.6 to 2, so 0.5 * 4 + 1 fills three of five. A speed above the maximum gives a
    // larger count, but the loop still writes only NumPips sprites.
    const int fullPips = Fixed64::Round(fraction * (NumPips - 1)).ToInt() + 1;
    std::string pips;
    for (int pip = 1; pip <= NumPips; ++pip)
        pips += "<sprite name=" + (pip <= fullPips ? FullSpriteName : EmptySpriteName) + ">";
    return pips;
}

std::string CardStatPropertiesAsset::GetDisplayName() const {
    return GetTranslation(DisplayName);
}

std::string CardStatPropertiesAsset::GetValueString(Fixed64 value) const {
    return Formatter->GetFormattedNumber(value, NumberFormat) + UnitString;
}

void CardStatPropertiesAsset::Validate(Lint& lint) const {
    lint.RequireTerm(*this, DisplayName);
    try {
        // A trial run: a format that makes the formatter throw is reported here instead of first
        // failing on a screen.
        GetValueString(1);
    } catch (const std::exception& error) {
        lint.Error(*this, std::string("its values cannot be formatted: ") + error.what());
    }
}

} // namespace Stonefray
