#pragma once

// Every scene object is on one of 32 layers, by which cameras and ray casts choose what they see. Their names are
// listed in content/layers.yaml.

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace Stonefray {

class ContentLoader;
class ContentNode;

/// Throws if there is no such layer.
int LayerNamed(std::string_view name);

/// A set of layers. Content writes a list of names.
class LayerMask {
public:
    static LayerMask Everything() { return LayerMask(~0u); }
    static LayerMask Of(std::initializer_list<std::string_view> names);

    bool Contains(int layer) const { return layer >= 0 && layer < 32 && (m_Bits >> layer & 1); }

    void ReadContent(const ContentNode& node, ContentLoader&);

private:
    explicit LayerMask(std::uint32_t bits) : m_Bits(bits) {}

    std::uint32_t m_Bits;
};

} // namespace Stonefray
