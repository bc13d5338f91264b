#pragma once

// Colours that are chosen, and changed while the game runs, by name.

#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"

namespace Stonefray {

struct ColourLibraryColour {
    std::string m_Name;
    Color m_Colour;

    DESCRIBE_RECORD(ColourLibraryColour, m_Name, m_Colour);
};

class ColourLibrary : public Asset {
public:
    /// What an unknown name or index gives, so that the mistake is seen.
    static constexpr Color Missing{1, 0, 1, 1};

    /// The resource "ColourLibrary"; none if it cannot be loaded.
    static const ColourLibrary* Instance();

    Color GetColour(int index) const;
    Color GetColour(std::string_view name) const { return GetColour(GetIndex(name)); }
    /// -1 if there is none.
    int GetIndex(std::string_view name) const;
    std::string GetName(int index) const;
    std::vector<std::string> Names() const;

private:
    std::vector<ColourLibraryColour> m_Colours;

    DESCRIBE(ColourLibrary, Asset, m_Colours);
};

/// A setting that names a colour of the library.
struct PredefinedColour {
    std::string m_ColourName;

    /// White without a library.
    Color Colour() const;
    void Validate(Lint& lint, const Object& where) const;

    DESCRIBE_RECORD(PredefinedColour, m_ColourName);
};

/// Paints the graphics of its targets in a named colour.
class ColourSetter : public Component {
public:
    void Start() override;
    void Validate(Lint& lint) const override { m_Colour.Validate(lint, *this); }

    const std::string& Colour() const { return m_Colour.m_ColourName; }
    void SetColour(const std::string& name);

private:
    void Apply() const;

    PredefinedColour m_Colour;
    bool m_SetAlpha = true;
    std::vector<Ref<GameObject>> m_TargetObjects;

    DESCRIBE(ColourSetter, Component, m_Colour, m_SetAlpha, m_TargetObjects, SetColour, Colour);
};

} // namespace Stonefray
