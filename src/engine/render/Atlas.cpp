#include "engine/render/Atlas.h"

#include "engine/core/EngineLocal.h"

#include <deque>
#include <utility>

namespace Stonefray::Atlas {
namespace {

constexpr int PageSize = 2048;
/// What one screen needs fits on a page or two; beyond that, most of the space holds pictures of the past.
constexpr std::size_t UsualPageLimit = 2;

/// Repeats the outermost pixels once more, so that filtering at a picture's edge never reads its neighbour.
Bitmap WithMargin(const Bitmap& picture) {
    Bitmap padded(picture.size + 2);
    if (!picture.pixels.empty())
        for (int y = 0; y < padded.size.y; ++y)
            for (int x = 0; x < padded.size.x; ++x)
                padded.At(x, y) = picture.At(Clamp(x - 1, 0, picture.size.x - 1), Clamp(y - 1, 0, picture.size.y - 1));
    return padded;
}

/// Packs pictures side by side on shelves of similar height.
class Page {
public:
    Page() : m_Texture(Vector2Int(PageSize)), m_White(*Add(Bitmap({2, 2}, {255, 255, 255, 255}))) {}

    std::optional<TextureRegion> Add(const Bitmap& picture) {
        const std::optional<Vector2Int> corner = Reserve(picture.size + 2);
        if (!corner)
            return std::nullopt;
        m_Texture.Write(*corner, WithMargin(picture));
        const Vector2 min = Vector2(*corner + 1) / Vector2(PageSize);
        const Vector2 size = Vector2(picture.size) / Vector2(PageSize);
        return TextureRegion{&m_Texture, {min.x, min.y, size.x, size.y}};
    }

    const TextureRegion& White() const { return m_White; }

private:
    struct Shelf {
        int y, height, usedWidth;
    };

    std::optional<Vector2Int> Reserve(Vector2Int size) {
        for (Shelf& shelf : m_Shelves)
            if (size.y <= shelf.height && shelf.height <= size.y * 3 / 2 + 8 && shelf.usedWidth + size.x <= PageSize) {
                shelf.usedWidth += size.x;
                return Vector2Int(shelf.usedWidth - size.x, shelf.y);
            }
        const int top = m_Shelves.empty() ? 0 : m_Shelves.back().y + m_Shelves.back().height;
        if (top + size.y > PageSize)
            return std::nullopt;
        m_Shelves.push_back({top, std::min((size.y + 7) / 8 * 8, PageSize - top), size.x});
        return Vector2Int(0, top);
    }

    Texture m_Texture;
    std::vector<Shelf> m_Shelves;
    TextureRegion m_White;
};

struct AtlasState {
    std::deque<Page> pages;
    std::size_t pageLimit = UsualPageLimit;
    bool justDropped = false;
    int generation = 0;

    Page& Newest() { return pages.empty() ? pages.emplace_back() : pages.back(); }
};

} // namespace

TextureRegion Add(const Bitmap& picture) {
    // The white patch takes the bottom of every page.
    constexpr int tallest = MaxPictureSize - 2;
    if (std::max(picture.size.x, picture.size.y) > tallest)
        return Add(picture.Resized(glm::min(picture.size, tallest)));
    AtlasState& atlas = EngineLocal<AtlasState>();
    if (const std::optional<TextureRegion> region = atlas.Newest().Add(picture))
        return *region;
    return atlas.pages.emplace_back().Add(picture).value();
}

TextureRegion White() {
    return EngineLocal<AtlasState>().Newest().White();
}

int Generation() {
    return EngineLocal<AtlasState>().generation;
}

void Trim() {
    AtlasState& atlas = EngineLocal<AtlasState>();
    // On a very large screen one frame may need more than the usual limit, and must not start afresh every time.
    if (std::exchange(atlas.justDropped, false))
        atlas.pageLimit = std::max(UsualPageLimit, atlas.pages.size() + 1);
    if (atlas.pages.size() <= atlas.pageLimit)
        return;
    atlas.pages.clear();
    atlas.justDropped = true;
    ++atlas.generation;
}

} // namespace Stonefray::Atlas
