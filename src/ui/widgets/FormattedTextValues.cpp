/*
 * Rebuilds the label's whole text from the pattern whenever a value is written.
 */
#include "ui/widgets/FormattedTextValues.h"

#include "engine/core/Format.h"
#include "engine/core/Lint.h"
#include "engine/ui/Label.h"

namespace Stonefray {

void FormattedTextValues::Set(size_t index, const std::string& value) {
    // An index above 3 throws instead of writing past the array.
    m_values.at(index) = value;
    UpdateText();
}

std::string FormattedTextValues::Formatted() const {
    // Values not yet written go in as empty strings.
    return Format(StringFormat, m_values[0], m_values[1], m_values[2], m_values[3]);
}

void FormattedTextValues::UpdateText() {
    if (auto* label = GetComponent<Label>())
        label->SetText(Formatted());
}

void FormattedTextValues::Validate(Lint& lint) const {
    if (!GetComponent<Label>())
        lint.Error(*this, "there is no Label beside it");
    // A trial run with the present values turns a bad pattern into a lint error.
    try {
        Formatted();
    } catch (const FormatError& error) {
        lint.Error(*this, error.what());
    }
}

} // namespace Stonefray
