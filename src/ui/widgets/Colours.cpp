/*
 * Resolves colour names through one shared library and paints graphics with the result. A name
 * becomes an index and the index a colour, with a visible fallback when the lookup fails.
 * ColourSetter paints once at start and again whenever its colour name is changed.
 */
#include "ui/widgets/Colours.h"

#include "engine/core/EngineLocal.h"
#include "engine/core/Lint.h"
#include "engine/core/Resources.h"
#include "engine/ui/Graphic.h"

namespace Stonefray {

const ColourLibrary* ColourLibrary::Instance() {
    auto& library = EngineLocal<Ref<ColourLibrary>>();
    // Only a successful find is kept, so a missing library is looked for again on the next call.
    if (!library)
        library = Resources::Find<ColourLibrary>("ColourLibrary");
    return library;
}

Color ColourLibrary::GetColour(int index) const {
    return index >= 0 && index < std::ssize(m_Colours) ? m_Colours[index].m_Colour : Missing;
}

// If a name occurs twice, the first entry wins.
int ColourLibrary::GetIndex(std::string_view name) const {
    const auto found = std::ranges::find(m_Colours, name, &ColourLibraryColour::m_Name);
    return found == m_Colours.end() ? -1 : static_cast<int>(found - m_Colours.begin());
}

std::string ColourLibrary::GetName(int index) const {
    return index >= 0 && index < std::ssize(m_Colours) ? m_Colours[index].m_Name : "";
}

// In library order, so a position in this list is also the index for GetColour.
std::vector<std::string> ColourLibrary::Names() const {
    std::vector<std::string> names;
    for (const ColourLibraryColour& entry : m_Colours)
        names.push_back(entry.m_Name);
    return names;
}

Color PredefinedColour::Colour() const {
    const ColourLibrary* library = ColourLibrary::Instance();
    return library ? library->GetColour(m_ColourName) : Color::White();
}

void PredefinedColour::Validate(Lint& lint, const Object& where) const {
    // Without a library no name can be checked, so nothing is reported.
    if (const ColourLibrary* library = ColourLibrary::Instance(); library && library->GetIndex(m_ColourName) < 0)
        lint.Error(where, fmt::format("the colour library has no '{}'", m_ColourName));
}

void ColourSetter::Start() {
    Apply();
    // Painting needs no updates. SetColour still works afterwards, since it calls Apply directly.
    SetEnabled(false);
}

void ColourSetter::SetColour(const std::string& name) {
    m_Colour.m_ColourName = name;
    Apply();
}

void ColourSetter::Apply() const {
    const Color colour = m_Colour.Colour();
    // Empty targets and those without a Graphic are skipped. With m_SetAlpha off, each graphic
    // keeps its own alpha.
    for (const GameObject* target : m_TargetObjects)
        if (Graphic* graphic = target ? target->GetComponent<Graphic>() : nullptr)
            graphic->SetColour(m_SetAlpha ? colour : colour.WithAlpha(graphic->Alpha()));
}

} // namespace Stonefray
