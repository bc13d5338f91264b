#include "engine/render/Display.h"

#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/render/Frame.h"
#include "engine/render/gl/GraphicsDevice.h"
#include "engine/render/sdl/Window.h"

#include <chrono>
#include <thread>
#include <utility>

#ifdef STONEFRAY_LEAK_CHECKS
// Keeps the graphics driver loaded. Once it is unloaded, what its own globals point at would be reported as leaked.
extern "C" int dlclose(void*) noexcept {
    return 0;
}
#endif

namespace Stonefray {
namespace {

using Clock = std::chrono::steady_clock;

/// Some effects count frames, so a faster monitor must not mean more of them.
constexpr std::chrono::microseconds FramePeriod{1'000'000 / 60};

thread_local Display* s_Current = nullptr;

} // namespace

Display::Display(const DisplayOptions& options)
    : m_Window(std::make_unique<Window>(options)), m_Device(std::make_unique<GraphicsDevice>()),
      m_Frame(std::make_unique<Frame>()), m_Offscreen(options.offscreen) {
    s_Current = this;
    Screen::SetSize(m_Window->Size());
}

Display::~Display() {
    s_Current = nullptr;
}

Display* Display::Current() {
    return s_Current;
}

void Display::Run(Engine& engine) {
    Clock::time_point lastStep = Clock::now();
    Clock::time_point due = lastStep;
    for (m_Window->PollEvents(); !m_Window->WasClosed() && !Engine::WantsToQuit(); m_Window->PollEvents()) {
        if (m_Window->Size() != Screen::Size())
            Screen::SetSize(m_Window->Size());
        engine.SetPaused(m_Window->WantsPause());
        if (!engine.IsPaused()) {
            const Clock::time_point now = Clock::now();
            engine.Step(std::chrono::duration<float>(now - std::exchange(lastStep, now)).count());
        }
        if (!m_Window->IsMinimised())
            DrawFrame();
        due = std::max(due + FramePeriod, Clock::now());
        std::this_thread::sleep_until(due);
    }
}

void Display::DrawFrame() {
    Draw();
    m_Window->Present();
    // Offscreen, presenting waits for nothing, and a caller that draws as fast as it can would pile up work.
    if (m_Offscreen)
        m_Device->Throttle();
}

Bitmap Display::Capture() {
    Draw();
    Bitmap picture = m_Device->Read(nullptr);
    for (Color32& pixel : picture.pixels)
        pixel.a = 255;
    return picture;
}

void Display::SaveScreenshot(const std::filesystem::path& pngFile) {
    Files::Write(pngFile, Capture().EncodePng());
}

FrameCounts Display::Counts() const {
    return m_Frame->Counts();
}

void Display::DrawPicture(const RenderPass& pass) {
    m_Device->ReleaseUnused();
    m_Device->Draw(pass);
}

Bitmap Display::ReadPicture(Texture& picture) {
    return m_Device->Read(&picture);
}

void Display::Draw() {
    m_Frame->Build();
    m_Device->ReleaseUnused();
    for (const RenderPass& pass : m_Frame->Passes())
        m_Device->Draw(pass);
}

} // namespace Stonefray
