#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Math.h"

#include <vector>

namespace Stonefray {

/// The colours that players can give their cosmetics, and those of the rarities.
class ItemColourTable : public Asset {
public:
    struct RarityColour {
        Color Primary;
        Color Secondary;
        DESCRIBE_RECORD(RarityColour, Primary, Secondary);
    };

    /// Profiles store indexes into this list, so only ever append to it.
    std::vector<Color> Colours;
    std::vector<RarityColour> RarityColours;

    static ItemColourTable* Instance();

    int NumColours() const { return static_cast<int>(Colours.size()); }
    /// White for an index outside the list.
    Color GetColour(int index) const;
    /// The first pair for an index outside the list.
    RarityColour GetRarityColour(int index) const;

    DESCRIBE(ItemColourTable, Asset, Colours, RarityColours);
};

} // namespace Stonefray
