/*
 * Finds the shared colour asset by its resource name and answers lookups by index, with a fallback
 * where an index lies outside its list.
 */
#include "data/ItemColourTable.h"

#include "engine/core/Resources.h"

namespace Stonefray {

ItemColourTable* ItemColourTable::Instance() {
    return Resources::Find<ItemColourTable>("ItemColourTable");
}

Color ItemColourTable::GetColour(int index) const {
    return index >= 0 && index < NumColours() ? Colours[index] : Color::White();
}

ItemColourTable::RarityColour ItemColourTable::GetRarityColour(int index) const {
    // Without any pair there is no first one to fall back on.
    if (RarityColours.empty())
        return {};
    return RarityColours[index >= 0 && index < std::ssize(RarityColours) ? index : 0];
}

} // namespace Stonefray
