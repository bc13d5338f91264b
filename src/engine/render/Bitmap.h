#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Stonefray {

struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    /// Clamps each channel to its range.
    static constexpr Color32 From(const Color& c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }
    static constexpr std::uint8_t Byte(float fraction) {
        return static_cast<std::uint8_t>(Clamp01(fraction) * 255 + 0.5f);
    }
    bool operator==(const Color32&) const = default;
};

/// Pixels in memory: top row first, with the colours already multiplied by their alpha.
struct Bitmap {
    Bitmap() = default;
    explicit Bitmap(Vector2Int size, Color32 fill = {});

    /// Reads a PNG or JPEG file's bytes; none if they are neither, or the picture is unreasonably large.
    static std::optional<Bitmap> Decode(std::string_view bytes);
    std::string EncodePng() const;
    Bitmap Resized(Vector2Int newSize) const;

    Color32& At(int x, int y) { return pixels[y * size.x + x]; }
    const Color32& At(int x, int y) const { return pixels[y * size.x + x]; }

    Vector2Int size{0, 0};
    std::vector<Color32> pixels;
};

} // namespace Stonefray
