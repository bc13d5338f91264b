/*
 * Turns text such as 540x960 into a window size, and throws for anything else.
 */
#include "app/WindowSize.h"

#include <fmt/format.h>

#include <cstdio>

namespace Stonefray {

Vector2Int ParseWindowSize(std::string_view text) {
    constexpr int Smallest = 100;
    constexpr int Largest = 8192;
    Vector2Int size;
    char extra = 0;
    // The %c catches trailing text: 540x960p converts three items instead of two and is refused.
    if (std::sscanf(std::string(text).c_str(), "%5dx%5d%c", &size.x, &size.y, &extra) != 2 ||
        size != glm::clamp(size, Smallest, Largest))
        throw std::invalid_argument(
            fmt::format("'{}' is not a size such as 540x960, with sides from {} to {}", text, Smallest, Largest));
    return size;
}

} // namespace Stonefray
