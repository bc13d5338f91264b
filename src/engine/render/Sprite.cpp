/*
 * Reads sprites from emoji, SVG files, portrait templates or encoded pictures, and turns each into
 * a painter that can draw it at a requested size. Region calls the painter when it has no fitting
 * copy, and puts the result into the atlas. Tile paints once into a separate texture.
 */
#include "engine/render/Sprite.h"

#include "engine/core/Content.h"
#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/render/sprites/Svg.h"
#include "engine/text/Font.h"

#include <algorithm>

namespace Stonefray {
namespace {

constexpr std::string_view EmojiPrefix = "emoji:";
constexpr int EmojiSize = 64;
/// A sprite that wants more sizes than this is being animated, and from then on shares copies between sizes.
constexpr std::size_t ExactCopies = 4;
/// How much larger than needed a shared copy may be before shrinking it loses detail.
constexpr float SizeStep = 1.5f;

// Steps run 4, 6, 9, 13, 19, 28, 42, 63, 94, 141, so 100 pixels become 141. Nearby sizes thus land
// on the same copy, and the atlas's limit caps the result.
int SteppedUp(int pixels) {
    int step = 4;
    while (step < pixels)
        step = static_cast<int>(step * SizeStep);
    return std::min(step, Atlas::MaxPictureSize);
}

// The image's bytes are copied as they are, so they must have the layout of Color32 and fill no
// more than width times height pixels.
Bitmap PaintEmoji(std::string_view emoji, int side) {
    const GlyphImage image = Font::RasteriseEmoji(emoji, side);
    Bitmap bitmap({image.width, image.height});
    std::ranges::copy(image.pixels, reinterpret_cast<std::uint8_t*>(bitmap.pixels.data()));
    return bitmap;
}

std::unique_ptr<Sprite> ReadEmoji(const std::string& emoji) {
    // A small trial painting shows whether the font has this emoji, before a sprite is made for
    // it.
    if (PaintEmoji(emoji, 8).pixels.empty())
        return nullptr;
    const auto paint = [emoji](Vector2Int pixels) { return PaintEmoji(emoji, std::max(pixels.x, pixels.y)); };
    return std::make_unique<Sprite>(Vector2(EmojiSize), paint);
}

std::unique_ptr<Sprite> ReadSvg(const std::filesystem::path& file) {
    try {
        // The painter holds its own copy of the parsed picture, because this one ends with the
        // function.
        const Svg svg(Files::Read(file).value_or(""));
        return std::make_unique<Sprite>(svg.Size(), std::bind_front(&Svg::Draw, svg), svg.Border());
    } catch (const std::runtime_error& error) {
        // The parser sees only text, so the file's name is added here for whoever reads the error.
        throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
}

std::unique_ptr<Sprite> ReadPortrait(std::string_view path) {
    const Ref<GameObject> studio = Resources::Find<GameObject>(fmt::format("Portraits/{}", path));
    const Ref<Camera> camera = studio ? studio->GetComponentInChildren<Camera>() : nullptr;
    if (!camera || !camera->DrawsPicture())
        return nullptr;
    // The painter keeps references to both the template and its camera, and photographs them anew
    // for each size.
    const auto paint = [studio, camera](Vector2Int pixels) { return camera->Photograph(*studio, pixels); };
    return std::make_unique<Sprite>(camera->m_PictureSize, paint);
}

} // namespace

Sprite* Sprite::Load(std::string_view path) {
    return Resources::Load<Sprite>(path);
}

std::unique_ptr<Sprite> Sprite::Decode(std::string_view bytes) {
    const std::optional<Bitmap> bitmap = Bitmap::Decode(bytes);
    // Each size is scaled from the decoded original, so losses do not add up from one copy to the
    // next.
    return bitmap ? std::make_unique<Sprite>(bitmap->size, std::bind_front(&Bitmap::Resized, *bitmap)) : nullptr;
}

std::unique_ptr<Sprite> Sprite::Read(std::string_view path) {
    if (path.starts_with(EmojiPrefix))
        return ReadEmoji(std::string(path.substr(EmojiPrefix.size())));
    if (const std::optional<std::filesystem::path> file = Content::FindFile("sprites", path, ".svg"))
        return ReadSvg(*file);
    return ReadPortrait(path);
}

Sprite::Sprite(Vector2 size, Painter painter, Vector4 border)
    : m_Size(size), m_Border(border), m_Painter(std::move(painter)) {}

TextureRegion Sprite::Region(Vector2 pixels) {
    // A copy whose texture is gone can no longer be drawn, and would still count towards
    // ExactCopies.
    std::erase_if(m_Copies, [](const Copy& copy) { return !copy.region.texture; });
    // Mirrored sprites may ask with negative sizes, and tiny ones round to 0: (100.4, -50) gives
    // 100 by 50, and 0 gives 1.
    Vector2Int wanted = glm::clamp(Vector2Int(RoundToInt(std::abs(pixels.x)), RoundToInt(std::abs(pixels.y))), 1,
                                   Atlas::MaxPictureSize);
    auto copy = std::ranges::find(m_Copies, wanted, &Copy::pixels);
    // Exact copies made earlier are still found first. With four copies and none of 100 by 50, the
    // search goes on for 141 by 63, and that size is painted if it is missing too.
    if (copy == m_Copies.end() && m_Copies.size() >= ExactCopies) {
        wanted = {SteppedUp(wanted.x), SteppedUp(wanted.y)};
        copy = std::ranges::find(m_Copies, wanted, &Copy::pixels);
    }
    if (copy != m_Copies.end())
        return copy->region;
    return m_Copies.emplace_back(Copy{wanted, Atlas::Add(m_Painter(wanted))}).region;
}

// Painted on first use and kept as long as the sprite. Repeating needs a whole texture, since
// coordinates beyond an atlas region would reach its neighbours.
Texture& Sprite::Tile() {
    // Twice its natural size, for large and dense screens.
    if (!m_Tile)
        m_Tile = std::make_unique<Texture>(m_Painter(glm::clamp(m_Size * 2.0f, 1.0f, 2048.0f)), Texture::Wrap::Repeat);
    return *m_Tile;
}

} // namespace Stonefray
