/*
 * Puts the translation of a term into the Label beside it, on waking and whenever the term is set.
 */
#include "engine/ui/Localise.h"

#include "engine/core/Lint.h"
#include "engine/core/Localisation.h"
#include "engine/ui/Label.h"

namespace Stonefray {

void Localise::SetTerm(std::string_view term) {
    // Awake passes a view of m_Term itself, so a separate string is built before the old one is
    // replaced.
    m_Term = std::string(term);
    if (Label* label = GetComponent<Label>(); label && !m_Term.empty()) {
        const std::string* text = Localisation::Find(m_Term);
        label->SetText(text ? *text : m_Term);
    }
}

void Localise::Validate(Lint& lint) const {
    lint.RequireTerm(*this, m_Term);
    if (!GetComponent<Label>())
        lint.Error(*this, "Localise needs a Label on the same object");
}

} // namespace Stonefray
