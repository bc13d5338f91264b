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

/// While paused nothing moves, so the picture is only drawn again in case the desktop has lost it.
constexpr std::chrono::milliseconds PausedPicturePeriod{500};

thread_local Display* s_Current = nullptr;
// Some effects count frames, so a faster monitor must not mean more of them.
thread_local int s_TargetFrameRate = 60;
thread_local int s_VSyncCount = 1;

Clock::duration FramePeriod() {
    return s_TargetFrameRate > 0
               ? std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(1)) / s_TargetFrameRate
               : Clock::duration::zero();
}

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

void Display::SetTargetFrameRate(int framesPerSecond) {
    s_TargetFrameRate = framesPerSecond;
}

void Display::SetVSyncCount(int refreshes) {
    s_VSyncCount = refreshes;
}

void Display::Run(Engine& engine) {
    Clock::time_point lastStep = Clock::now();
    Clock::time_point due = lastStep;
    std::optional<Clock::time_point> pictureDue;
    for (m_Window->PollEvents(); !m_Window->WasClosed() && !Engine::WantsToQuit(); m_Window->PollEvents()) {
        if (m_Window->Size() != Screen::Size())
            Screen::SetSize(m_Window->Size());
        m_Window->SetSwapInterval(m_Offscreen ? 0 : s_VSyncCount);
        const bool wasPaused = engine.IsPaused();
        engine.SetPaused(m_Window->WantsPause());
        const Clock::time_point now = Clock::now();
        if (!engine.IsPaused())
            engine.Step(std::chrono::duration<float>(now - std::exchange(lastStep, now)).count());
        else
            lastStep = now;
        // The first picture of a pause shows what the game says about it; later ones only repeat it.
        if (!engine.IsPaused() || !wasPaused)
            pictureDue.reset();
        if (!m_Window->IsMinimised() && (!pictureDue || now >= *pictureDue)) {
            DrawFrame();
            pictureDue = now + PausedPicturePeriod;
        }
        due = std::max(due + FramePeriod(), Clock::now());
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
