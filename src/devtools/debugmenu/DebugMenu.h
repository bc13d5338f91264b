#pragma once

// The developers' menu, drawn with Dear ImGui over every scene: a small "Debug" button that opens pages of match
// switches, tutorials, stored preferences, remote configuration and the choice of backend. On a phone it is the way to
// the console. Tab, or a three-finger tap, hides and shows it. A DebugEnabler on its own object keeps it from
// everyone but developers; the menu detaches itself from its parent, so a gate above it would not reach it.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <memory>
#include <string>

namespace Stonefray {
namespace Debugging {

/// One page of the menu.
class DebugMenuContext {
public:
    virtual ~DebugMenuContext() = default;
    /// Draws the page for this pass, and gives the page to show next, or none to stay.
    virtual std::unique_ptr<DebugMenuContext> Perform() = 0;
    /// Whether the game beneath must not be touched while this page shows.
    virtual bool BlockInput() const { return true; }
    virtual std::string Name() const = 0;
    /// The page's width, in lines of its font.
    virtual float Width() const { return 14; }

    /// A toggle in the style of a button: "name [ON]" or "name [OFF]". Gives the new value.
    static bool ToggleButton(bool value, const std::string& name);
    /// Set by "Null Ref": the menu throws once its pass is over, so that the GUI is never left half drawn.
    static inline thread_local bool s_RaiseTestFault = false;

    /// What a test button asks of the menu's own test components, which the menu calls after its pass.
    enum class TestCall { None, WarningLog, ErrorLog, SendQuestEvent };
    static inline thread_local TestCall s_PendingTest = TestCall::None;
};

class DebugContextMain : public DebugMenuContext {
public:
    std::string Name() const override { return "DebugContextMain"; }
    std::unique_ptr<DebugMenuContext> Perform() override;
    bool BlockInput() const override { return false; }
};

class DebugMenuMainContext : public DebugMenuContext {
public:
    std::string Name() const override { return "DebugMenuMainContext"; }
    std::unique_ptr<DebugMenuContext> Perform() override;

private:
    static void DrawReportTests();
};

class DebugMenuGameContext : public DebugMenuContext {
public:
    std::string Name() const override { return "DebugMenuGameContext"; }
    std::unique_ptr<DebugMenuContext> Perform() override;
};

class DebugMenuTutorialContext : public DebugMenuContext {
public:
    std::string Name() const override { return "DebugMenuTutorialContext"; }
    float Width() const override { return 19; }
    static constexpr const char* m_tutorials[] = {"Battle Tutorial",   "Brick Chest Tutorial", "Chest Tutorial 1",
                                                  "Chest Tutorial 2",  "Chest Fallback",       "Free Chest Tutorial",
                                                  "Level Up Tutorial", "Name Change Tutorial", "Swap Cards Tutorial"};
    std::unique_ptr<DebugMenuContext> Perform() override;
};

class DebugMenuPlayerPreferences : public DebugMenuContext {
public:
    std::string Name() const override { return "DebugMenuPlayerPreferences"; }
    float Width() const override { return 19; }
    static constexpr const char* Keys[] = {"soft_notification_opt_in", "Accepted_Privacy_Policy",
                                           "Want_Automatic_Social_Connect"};
    std::unique_ptr<DebugMenuContext> Perform() override;
};

class DebugMenuRemoteConfigContext : public DebugMenuContext {
public:
    std::string Name() const override { return "DebugMenuRemoteConfigContext"; }
    /// "45 second(s) ago", "2 minute(s) ago".
    static std::string AgeText(float seconds);
    std::unique_ptr<DebugMenuContext> Perform() override;
};

class DebugMenuEnvironmentContext : public DebugMenuContext {
public:
    std::string Name() const override { return "DebugMenuEnvironmentContext"; }
    DebugMenuEnvironmentContext();
    std::unique_ptr<DebugMenuContext> Perform() override;

private:
    int m_currentForcedEnvironment = 0;
};

} // namespace Debugging

class DebugMenu : public Component {
public:
    /// The font's size for a screen: a twentieth of its shorter side.
    static int FontSize(int width, int height);

    bool IsEnabled() const { return m_Enabled; }
    /// Whether it draws now: shown, and the console closed.
    bool Visible() const;
    /// The class of the page shown, such as "DebugMenuGameContext"; empty while nothing is drawn.
    std::string PageName() const;
    const Debugging::DebugMenuContext* CurrentPage() const { return m_currentContext.get(); }

    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    void FollowToggles();
    void DrawPass();
    void RunPendingTest();

    Ref<GameObject> m_InputBlocker;
    std::unique_ptr<Debugging::DebugMenuContext> m_currentContext = std::make_unique<Debugging::DebugContextMain>();
    bool m_Enabled = true;

    DESCRIBE(DebugMenu, Component, m_InputBlocker, Visible, PageName);
};

} // namespace Stonefray
