/*
 * Turns layer names into numbers by way of the content's document of layers, and gathers the
 * numbers as bits of a mask.
 */
#include "engine/core/Layers.h"

#include "engine/core/Content.h"

#include <fmt/format.h>

namespace Stonefray {

int LayerNamed(std::string_view name) {
    const ContentNode* layers = Content::FindDocument("", "layers");
    const ContentNode* layer = layers ? layers->Find(name) : nullptr;
    // This range keeps the shifts by the number within the mask's 32 bits.
    if (!layer || layer->Integer() < 0 || layer->Integer() >= 32)
        throw std::invalid_argument(fmt::format("there is no layer '{}' from 0 to 31 in layers.yaml", name));
    return static_cast<int>(layer->Integer());
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask(0);
    for (const std::string_view name : names)
        mask.m_Bits |= 1u << LayerNamed(name);
    return mask;
}

// Takes one name or a list, and replaces the old set: layers 3 and 5 give 8 | 32 = 40.
void LayerMask::ReadContent(const ContentNode& node, ContentLoader&) {
    m_Bits = node.IsScalar() ? 1u << LayerNamed(node.Text()) : 0;
    if (!node.IsScalar())
        for (const ContentNode& name : node.Items())
            m_Bits |= 1u << LayerNamed(name.Text());
}

} // namespace Stonefray
