/*
 * Switches a price label between two looks, each a named colour and an optional text style.
 */
#include "battle/view/input/CostTextStyler.h"

#include "engine/ui/Label.h"
#include "ui/widgets/Widgets.h"

namespace Stonefray {

void CostTextStyler::Validate(Lint& lint) const {
    DefaultColour.Validate(lint, *this);
    CannotAffordColour.Validate(lint, *this);
}

void CostTextStyler::StyleText(bool canAfford) {
    const PredefinedColour& colour = canAfford ? DefaultColour : CannotAffordColour;
    const std::string& style = canAfford ? DefaultMaterialPreset : CannotAffordMaterialPreset;
    SetColour(_ColourSetter.Get(), colour.m_ColourName);
    TargetText->SetColour(colour.Colour());
    // Set by name through the type's description, so Label must go on describing a property called
    // Style.
    if (!style.empty())
        TargetText->TypeDescription().FindProperty("Style")->Set(*TargetText, style);
}

} // namespace Stonefray
