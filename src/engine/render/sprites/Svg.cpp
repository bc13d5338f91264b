/*
 * Parses an SVG picture once and draws it into bitmaps of any size with librsvg and Cairo. The
 * constructor keeps the parsed handle, the size and the border; Draw then only needs the first
 * two. Calls into librsvg take one lock shared by the whole process, and so does releasing the
 * handle.
 */
#include "engine/render/sprites/Svg.h"

#include <librsvg/rsvg.h>

#include <mutex>
#include <sstream>
#include <stdexcept>

namespace Stonefray {
namespace {

/// The SVG library and the object system beneath it are not safe to use from two threads at once, and engines on two
/// threads both load sprites. Pictures are parsed and drawn seldom, so one lock costs nothing that shows.
std::mutex& LibraryLock() {
    static std::mutex lock;
    return lock;
}

std::shared_ptr<void> Parse(std::string_view text) {
    const std::scoped_lock lock(LibraryLock());
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error);
    if (!handle) {
        // Frees the error after its message has been copied into the exception. The error may be
        // null, hence the fallback text.
        const std::unique_ptr<GError, void (*)(GError*)> owned(error, g_error_free);
        throw std::runtime_error(error ? error->message : "not an SVG file");
    }
    // The lock is not recursive, so the last copy of a picture must not be dropped by code that
    // holds it.
    return {handle, [](void* handle) {
                const std::scoped_lock lock(LibraryLock());
                g_object_unref(handle);
            }};
}

Vector2 SizeOf(RsvgHandle* handle) {
    const std::scoped_lock lock(LibraryLock());
    glm::dvec2 size;
    // Fails when the width or height is no fixed length, such as a percentage; the view box then
    // gives the size, so "0 0 24 24" means 24 by 24.
    if (rsvg_handle_get_intrinsic_size_in_pixels(handle, &size.x, &size.y))
        return size;
    gboolean hasViewBox = false;
    RsvgRectangle box{};
    rsvg_handle_get_intrinsic_dimensions(handle, nullptr, nullptr, nullptr, nullptr, &hasViewBox, &box);
    return hasViewBox ? Vector2(box.width, box.height) : Vector2();
}

Vector4 BorderOf(std::string_view text) {
    constexpr std::string_view attribute = "data-border=\"";
    const std::size_t found = text.find(attribute);
    if (found == text.npos)
        return {};
    text.remove_prefix(found + attribute.size());
    // Reads up to the closing quote, with spaces between the numbers: "4 6 4 8" is left 4, bottom
    // 6, right 4 and top 8. Commas make it throw.
    std::istringstream numbers(std::string(text.substr(0, text.find('"'))));
    Vector4 border;
    if (!(numbers >> border.x >> border.y >> border.z >> border.w))
        throw std::runtime_error("data-border needs four numbers: left, bottom, right and top");
    return border;
}

} // namespace

// Without a size, SizeOf returns zero, which is refused here because Draw divides by it.
Svg::Svg(std::string_view text)
    : m_Handle(Parse(text)), m_Size(SizeOf(static_cast<RsvgHandle*>(m_Handle.get()))), m_Border(BorderOf(text)) {
    if (!(m_Size.x > 0 && m_Size.y > 0))
        throw std::runtime_error("the picture has neither a size nor a view box");
}

Bitmap Svg::Draw(Vector2Int pixels) const {
    Bitmap bitmap(pixels);
    {
        // Cairo draws straight into the bitmap's memory. The block ends the canvas and surface
        // before the pixels are touched again.
        const std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface(
            cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()),
                                                CAIRO_FORMAT_ARGB32, pixels.x, pixels.y, pixels.x * 4),
            cairo_surface_destroy);
        const std::unique_ptr<cairo_t, void (*)(cairo_t*)> canvas(cairo_create(surface.get()), cairo_destroy);
        const Vector2 scale = Vector2(pixels) / m_Size;
        cairo_scale(canvas.get(), scale.x, scale.y);
        const RsvgRectangle viewport{0, 0, m_Size.x, m_Size.y};
        const std::scoped_lock lock(LibraryLock());
        rsvg_handle_render_document(static_cast<RsvgHandle*>(m_Handle.get()), canvas.get(), &viewport, nullptr);
    }
    // Cairo keeps blue in the first byte.
    for (Color32& pixel : bitmap.pixels)
        std::swap(pixel.r, pixel.b);
    // Colours stay multiplied by their alpha, as Cairo stores them.
    return bitmap;
}

} // namespace Stonefray
