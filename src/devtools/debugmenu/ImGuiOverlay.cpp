/*
 * Runs Dear ImGui passes and turns their output into triangles of the engine's own kind. Begin
 * opens a pass with the frame's screen size, time and pointer, the caller then issues its windows,
 * and End renders them and has Convert fill m_Triangles. A draw hook, added with the shared
 * overlay, appends that list to the frame's overlay, and the list stands until the next End
 * replaces it. ImGui measures y downwards and the engine upwards, so whatever crosses between them
 * is flipped.
 */
#include "devtools/debugmenu/ImGuiOverlay.h"

#include "engine/core/EngineLocal.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Bitmap.h"
#include "engine/render/DrawHooks.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/text/Font.h"

#include <imgui.h>

#include <filesystem>

namespace Stonefray {
namespace {

/// ImGui's own font at its own size, for a machine without the game's fonts.
constexpr float BuiltInFontPixels = 13;

struct Holder {
    std::unique_ptr<ImGuiOverlay> overlay;
};

// The hook is a plain function and carries no overlay, so it looks the holder up at each draw and
// adds nothing where none was made.
void AddToOverlay(DrawList& overlay) {
    if (const auto& holder = EngineLocal<Holder>(); holder.overlay)
        overlay.Append(holder.overlay->Triangles());
}

// Red sits in the lowest byte and alpha in the highest: 0xFF3DC4FF gives red 255, green 196, blue
// 61 and alpha 255.
Color32 ColourOf(ImU32 packed) {
    return {static_cast<std::uint8_t>(packed & 0xFF), static_cast<std::uint8_t>((packed >> 8) & 0xFF),
            static_cast<std::uint8_t>((packed >> 16) & 0xFF), static_cast<std::uint8_t>((packed >> 24) & 0xFF)};
}

} // namespace

ImGuiOverlay& ImGuiOverlay::Instance() {
    Holder& holder = EngineLocal<Holder>();
    if (!holder.overlay) {
        holder.overlay = std::make_unique<ImGuiOverlay>();
        // Added in the same branch that makes the overlay, so one overlay has one hook; a second
        // would append its triangles twice.
        DrawHooks::Instance().OnDrawOverlay.Add(&AddToOverlay);
    }
    return *holder.overlay;
}

ImGuiOverlay::ImGuiOverlay() : m_Context(ImGui::CreateContext()) {
    // CreateContext makes the new context current only where there was none, and GetIO and
    // GetStyle below act on the current one.
    ImGui::SetCurrentContext(m_Context);
    ImGuiIO& io = ImGui::GetIO();
    // Nothing of the menu's is worth a file of its own.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    ImGui::StyleColorsDark();
    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowRounding = 6;
    style.FrameRounding = 4;
    style.Colors[ImGuiCol_WindowBg] = ImVec4(0.15f, 0.16f, 0.34f, 0.92f);
    style.Colors[ImGuiCol_Button] = ImVec4(0.33f, 0.38f, 0.66f, 1);
    style.Colors[ImGuiCol_ButtonHovered] = ImVec4(0.40f, 0.46f, 0.78f, 1);
    style.Colors[ImGuiCol_ButtonActive] = ImVec4(1, 0.77f, 0.24f, 1);
}

ImGuiOverlay::~ImGuiOverlay() {
    ImGui::DestroyContext(m_Context);
}

void ImGuiOverlay::BuildFont(float fontPixels) {
    ImGuiIO& io = ImGui::GetIO();
    // ImGui draws with the atlas's first font unless told otherwise, so one of the former size
    // left here would stay in use.
    io.Fonts->Clear();
    const std::string_view file = Font::FilePath(Typeface::Body);
    if (std::filesystem::exists(file)) {
        io.Fonts->AddFontFromFileTTF(std::string(file).c_str(), fontPixels);
        io.FontGlobalScale = 1;
    } else {
        io.Fonts->AddFontDefault();
        // The built-in font keeps its own size in the atlas and is stretched as it is drawn: a
        // request for 26 pixels gives a scale of 2.
        io.FontGlobalScale = fontPixels / BuiltInFontPixels;
    }
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    Bitmap picture({width, height});
    for (int i = 0; i < width * height; ++i) {
        // The letters are white: premultiplied, each channel is the coverage.
        const std::uint8_t alpha = pixels[4 * i + 3];
        picture.pixels[static_cast<size_t>(i)] = {alpha, alpha, alpha, alpha};
    }
    m_FontTexture = std::make_unique<Texture>(picture);
    // ImGui keeps the bare pointer and hands it back as each command's TextureId, while
    // m_FontTexture owns the texture; so the id is set anew after each rebuild.
    io.Fonts->SetTexID(m_FontTexture.get());
    m_FontPixels = fontPixels;
}

void ImGuiOverlay::Begin(float fontPixels) {
    ImGui::SetCurrentContext(m_Context);
    if (m_InPass)
        End();
    // The atlas may not change between NewFrame and Render, so it is rebuilt here, after an open
    // pass has been ended. m_FontPixels starts at 0, which makes the first pass build it.
    if (fontPixels != m_FontPixels)
        BuildFont(fontPixels);
    ImGuiIO& io = ImGui::GetIO();
    const Vector2Int screen = Screen::Size();
    io.DisplaySize = ImVec2(static_cast<float>(screen.x), static_cast<float>(screen.y));
    // ImGui requires a time step above zero, which a frame without elapsed time would not give.
    io.DeltaTime = std::max(Time::UnscaledDelta(), 1e-4f);
    const Vector2 pointer = Input::PointerPosition();
    // From y up to y down: on a screen 1080 high, a pointer at y 100 becomes 980.
    io.MousePos = ImVec2(pointer.x, static_cast<float>(screen.y) - pointer.y);
    io.MouseDown[0] = Input::PointerHeld() || Input::PointerPressed();
    io.MouseWheel = Input::Wheel().y;
    ImGui::NewFrame();
    m_InPass = true;
}

void ImGuiOverlay::End() {
    // Without an open pass nothing is rendered, and the triangles of the last one stay.
    if (!m_InPass)
        return;
    ImGui::SetCurrentContext(m_Context);
    ImGui::Render();
    m_InPass = false;
    Convert();
}

bool ImGuiOverlay::WantsPointer() const {
    ImGui::SetCurrentContext(m_Context);
    return ImGui::GetIO().WantCaptureMouse;
}

void ImGuiOverlay::Convert() {
    m_Triangles.Clear();
    const ImDrawData* data = ImGui::GetDrawData();
    if (!data)
        return;
    const float height = data->DisplaySize.y;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    for (int list = 0; list < data->CmdListsCount; ++list) {
        const ImDrawList& commands = *data->CmdLists[list];
        vertices.clear();
        for (const ImDrawVert& vertex : commands.VtxBuffer)
            vertices.push_back({.position = {vertex.pos.x, height - vertex.pos.y, 0},
                                .uv = {vertex.uv.x, 1 - vertex.uv.y},
                                .color = ColourOf(vertex.col)});
        for (const ImDrawCmd& command : commands.CmdBuffer) {
            // A callback command stands for a function and not for triangles, so it has nothing to
            // convert.
            if (command.UserCallback || command.ElemCount == 0)
                continue;
            const ImVec4 clip = command.ClipRect;
            DrawState state;
            state.texture = static_cast<Texture*>(command.TextureId);
            // ClipRect holds two corners, left, top, right and bottom, while Rect takes the lower
            // left corner and a size. At a height of 600, the clip 10, 20, 110, 70 becomes x 10, y
            // 530, width 100, height 50.
            state.scissor = Rect{clip.x, height - clip.w, clip.z - clip.x, clip.w - clip.y};
            indices.assign(commands.IdxBuffer.Data + command.IdxOffset,
                           commands.IdxBuffer.Data + command.IdxOffset + command.ElemCount);
            // A command's indices count from its VtxOffset, so the vertices handed over must begin
            // there too.
            m_Triangles.Add(state, std::span(vertices).subspan(command.VtxOffset), indices);
        }
    }
}

} // namespace Stonefray
