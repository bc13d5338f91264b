#pragma once

#include "ui/widgets/Colours.h"

namespace Stonefray {

class Label;

/// Shows whether a price can be paid.
class CostTextStyler : public Component {
public:
    void Validate(Lint& lint) const override;

    void SetCanAfford(bool canAfford) { StyleText(canAfford); }
    void StyleText(bool canAfford);

private:
    Ref<Label> TargetText;
    Ref<ColourSetter> _ColourSetter;
    PredefinedColour DefaultColour{"White"}, CannotAffordColour{"Red"};
    /// Names of text styles. An empty one leaves the label's as it is.
    std::string DefaultMaterialPreset, CannotAffordMaterialPreset;

    DESCRIBE(CostTextStyler, Component, TargetText, _ColourSetter, DefaultColour, CannotAffordColour,
             DefaultMaterialPreset, CannotAffordMaterialPreset, SetCanAfford);
};

} // namespace Stonefray
