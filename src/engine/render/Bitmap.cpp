/*
 * Converts pictures between PNG or JPEG bytes and premultiplied pixels, and resizes them through
 * the stb libraries. Decode multiplies the colours by alpha on the way in and EncodePng divides
 * them out again, since PNG stores them straight.
 */
#include "engine/render/Bitmap.h"

#include <stb_image.h>
#include <stb_image_resize.h>
#include <stb_image_write.h>

#include <algorithm>
#include <limits>
#include <memory>

namespace Stonefray {
namespace {

constexpr int Channels = 4;
/// Pictures arrive from the network too, and a small file can claim any size.
constexpr int MaxDecodedSize = 4096;

Color32 Premultiplied(Color32 c) {
    // Adding 127 rounds to the nearest: 3 at alpha 128 gives 511 / 255 = 2, not 1.
    const auto scale = [&](int channel) { return static_cast<std::uint8_t>((channel * c.a + 127) / 255); };
    return {scale(c.r), scale(c.g), scale(c.b), c.a};
}

Color32 Straight(Color32 c) {
    // Dividing loses a little: 200 at alpha 128 is stored as 100 and comes back as 199. The cap
    // holds for a colour brighter than its alpha. With no alpha this is never called, which avoids
    // a division by zero.
    const auto scale = [&](int channel) { return static_cast<std::uint8_t>(std::min(channel * 255 / c.a, 255)); };
    return c.a == 0 ? c : Color32{scale(c.r), scale(c.g), scale(c.b), c.a};
}

} // namespace

// A negative side becomes 0. The pixel count uses the member, already clamped, rather than the
// parameter of the same name.
Bitmap::Bitmap(Vector2Int size, Color32 fill) : size(glm::max(size, 0)), pixels(this->size.x * this->size.y, fill) {}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
    if (!(bytes.starts_with("\x89PNG") || bytes.starts_with("\xff\xd8")) ||
        bytes.size() > std::numeric_limits<int>::max())
        return std::nullopt;
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    Vector2Int size;
    // Reads only the header, so an oversized picture is turned down before memory for its pixels
    // is taken.
    if (!stbi_info_from_memory(data, length, &size.x, &size.y, nullptr) || std::max(size.x, size.y) > MaxDecodedSize)
        return std::nullopt;

    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(data, length, &size.x, &size.y, nullptr, Channels), stbi_image_free);
    if (!decoded)
        return std::nullopt;
    Bitmap bitmap(size);
    const stbi_uc* source = decoded.get();
    for (Color32& pixel : bitmap.pixels) {
        pixel = Premultiplied({source[0], source[1], source[2], source[3]});
        source += Channels;
    }
    return bitmap;
}

std::string Bitmap::EncodePng() const {
    std::vector<Color32> straight(pixels.size());
    std::ranges::transform(pixels, straight.begin(), Straight);
    std::string file;
    // The writer may hand over the file in several pieces, so each is appended.
    const auto append = [](void* target, void* data, int length) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(data), length);
    };
    stbi_write_png_to_func(append, &file, size.x, size.y, Channels, straight.data(), size.x * Channels);
    return file;
}

Bitmap Bitmap::Resized(Vector2Int newSize) const {
    if (newSize == size)
        return *this;
    Bitmap resized(newSize);
    // An empty source leaves the result clear at the new size.
    if (!pixels.empty() && !resized.pixels.empty())
        stbir_resize_uint8(reinterpret_cast<const unsigned char*>(pixels.data()), size.x, size.y, 0,
                           reinterpret_cast<unsigned char*>(resized.pixels.data()), newSize.x, newSize.y, 0, Channels);
    return resized;
}

} // namespace Stonefray
