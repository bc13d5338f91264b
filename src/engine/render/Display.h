#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/FrameCounts.h"
#include "engine/render/Screen.h"

#include <filesystem>
#include <memory>

namespace Stonefray {

class Engine;
class Frame;
class GraphicsDevice;
class Texture;
class Window;
struct RenderPass;

struct DisplayOptions {
    std::string title = "Stonefray";
    Vector2Int size = Screen::DefaultSize;
    /// Draws without a window, so that no desktop is needed.
    bool offscreen = false;
};

/// Pictures are on for as long as one of these exists. Headless is the same game without it. Make it after the
/// engine.
class Display {
public:
    /// Throws a message for the player if there is no desktop or no OpenGL ES 3.
    explicit Display(const DisplayOptions& options);
    ~Display();

    /// None when headless.
    static Display* Current();

    /// Plays in real time at up to the target frame rate, until the window is closed or the game quits. The game is
    /// paused while the window is minimised, and from one press of the Pause key to the next; a paused game's still
    /// picture is drawn again only now and then.
    void Run(Engine& engine);

    /// What Run aims at, 60 until the game says otherwise; 0 or less draws as often as it can.
    static void SetTargetFrameRate(int framesPerSecond);
    /// How many of the monitor's refreshes a frame waits for before it is shown: 0 shows it at once.
    static void SetVSyncCount(int refreshes);

    /// Draws the game as it stands and shows it. Whoever steps the engine by hand may skip this for any frame.
    void DrawFrame();
    /// Draws the game as it stands and returns the picture.
    Bitmap Capture();
    void SaveScreenshot(const std::filesystem::path& pngFile);
    /// Of the last frame drawn.
    FrameCounts Counts() const;

    /// Draws one pass into its target texture, at once.
    void DrawPicture(const RenderPass& pass);
    Bitmap ReadPicture(Texture& picture);

private:
    void Draw();

    std::unique_ptr<Window> m_Window;
    std::unique_ptr<GraphicsDevice> m_Device;
    std::unique_ptr<Frame> m_Frame;
    bool m_Offscreen = false;
};

} // namespace Stonefray
