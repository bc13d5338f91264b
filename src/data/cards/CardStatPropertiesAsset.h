#pragma once

// How the card screens show a stat: the resource "CardStats/<stat>", and the formatters that turn its value into text.

#include "engine/core/Asset.h"
#include "engine/core/Math.h"
#include "engine/core/Named.h"
#include "foundation/Fixed64.h"

namespace Stonefray {

class GameObject;
class Sprite;

class CardStatNumberFormatter : public Asset {
public:
    virtual std::string GetFormattedNumber(Fixed64 number, std::string_view formatSpecifier) const = 0;

    DESCRIBE(CardStatNumberFormatter, Asset);
};

/// Rounds down.
class IntStatFormatter : public CardStatNumberFormatter {
public:
    std::string GetFormattedNumber(Fixed64 number, std::string_view formatSpecifier) const override;

    DESCRIBE(IntStatFormatter, CardStatNumberFormatter);
};

class FloatStatFormatter : public CardStatNumberFormatter {
public:
    std::string GetFormattedNumber(Fixed64 number, std::string_view formatSpecifier) const override;

    DESCRIBE(FloatStatFormatter, CardStatNumberFormatter);
};

/// A row of inline sprites, of which at least one is full.
class MoveSpeedStatFormatter : public CardStatNumberFormatter {
public:
    std::string GetFormattedNumber(Fixed64 number, std::string_view formatSpecifier) const override;

private:
    std::string FullSpriteName;
    std::string EmptySpriteName;
    Fixed64 MinMoveSpeed = Fixed64::FromFloat(0.6f);
    Fixed64 MaxMoveSpeed = 2;
    int NumPips = 5;

    DESCRIBE(MoveSpeedStatFormatter, CardStatNumberFormatter, FullSpriteName, EmptySpriteName, MinMoveSpeed,
             MaxMoveSpeed, NumPips);
};

class CardStatPropertiesAsset : public Asset {
public:
    Named<Sprite> Icon;
    Color BackingColor;
    /// The row that shows the stat in a list.
    Ref<GameObject> StatTemplate;
    Ref<CardStatNumberFormatter> Formatter;
    /// A term.
    std::string DisplayName;
    std::string NumberFormat = "D";
    std::string UnitString;

    std::string GetDisplayName() const;
    std::string GetValueString(Fixed64 value) const;
    void Validate(Lint& lint) const override;

    DESCRIBE(CardStatPropertiesAsset, Asset, Icon, BackingColor, StatTemplate, Formatter, DisplayName, NumberFormat,
             UnitString);
};

} // namespace Stonefray
