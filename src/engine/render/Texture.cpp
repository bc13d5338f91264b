/*
 * Keeps a picture's pixels in memory, with one range of rows that changed. Write widens that
 * range, and TakeChanges hands it over and empties it.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Stonefray {

Texture::Texture(const Bitmap& picture, Wrap wrap) : m_Size(picture.size), m_Wrap(wrap) {
    Write({0, 0}, picture);
}

void Texture::Write(Vector2Int corner, const Bitmap& picture) {
    const Vector2Int end = corner + picture.size;
    if (corner.x < 0 || corner.y < 0 || end.x > m_Size.x || end.y > m_Size.y)
        throw std::out_of_range("A picture does not fit in its texture");
    if (picture.pixels.empty())
        return;
    // Only the first write allocates; pixels not yet written start out clear.
    m_Pixels.resize(m_Size.x * m_Size.y);
    // Rows are flipped: three rows written at height 2 put row 0 into row 4 and row 2 into row 2.
    for (int row = 0; row < picture.size.y; ++row)
        std::copy_n(&picture.At(0, row), picture.size.x, &m_Pixels[(end.y - 1 - row) * m_Size.x + corner.x]);

    // An empty range begins at 0, which the minimum would wrongly keep. Writing rows 2 to 4 and
    // then 8 to 9 gives 2 to 10, end excluded, with the gap included.
    const bool unchanged = m_Changed.begin == m_Changed.end;
    m_Changed = {unchanged ? corner.y : std::min(m_Changed.begin, corner.y), std::max(m_Changed.end, end.y)};
}

Texture::Rows Texture::TakeChanges() {
    return std::exchange(m_Changed, {});
}

} // namespace Stonefray
