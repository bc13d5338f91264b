#pragma once

// Dear ImGui over the game. It is fed by the game's own input (the pointer, the wheel) and its triangles join the
// frame's overlay like the UI's, so whatever draws the game draws it too, the software rasteriser included. One pass a
// frame: Begin, the windows, End. Headless, a pass still runs and its triangles are simply never asked for.

#include "engine/render/DrawList.h"

#include <memory>

struct ImGuiContext;

namespace Stonefray {

class ImGuiOverlay {
public:
    ImGuiOverlay();
    ~ImGuiOverlay();
    ImGuiOverlay(const ImGuiOverlay&) = delete;
    ImGuiOverlay& operator=(const ImGuiOverlay&) = delete;

    /// The engine's one overlay, made on first use.
    static ImGuiOverlay& Instance();

    /// Starts this frame's pass at a font of `fontPixels`. Call once a frame, then End.
    void Begin(float fontPixels);
    /// Turns the pass into triangles for the next picture.
    void End();
    /// Whether the pointer is over a window, so that a tap there is the GUI's.
    bool WantsPointer() const;
    /// The triangles of the last pass, in screen pixels with y up.
    const DrawList& Triangles() const { return m_Triangles; }

private:
    void BuildFont(float fontPixels);
    void Convert();

    ImGuiContext* m_Context = nullptr;
    std::unique_ptr<Texture> m_FontTexture;
    float m_FontPixels = 0;
    bool m_InPass = false;
    DrawList m_Triangles;
};

} // namespace Stonefray
