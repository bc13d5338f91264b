/*
 * Finds text styles by name in a sheet filled from the text-styles document when it is
 * constructed. Without that document the sheet stays empty and Find returns null.
 */
#include "engine/ui/TextStyle.h"

#include "engine/core/Content.h"
#include "engine/core/EngineLocal.h"
#include "engine/core/Types.h"

namespace Stonefray {
namespace {

struct StyleSheet {
    StyleSheet() {
        ContentLoader loader;
        if (const ContentNode* document = Content::FindDocument("", "text-styles"))
            ReadValue(styles, *document, loader);
    }

    OrderedMap<std::string, TextStyle> styles;
};

} // namespace

// The result points into the sheet; callers do not own it.
const TextStyle* TextStyle::Find(const std::string& name) {
    for (const auto& [key, style] : EngineLocal<StyleSheet>().styles)
        if (key == name)
            return &style;
    return nullptr;
}

} // namespace Stonefray
