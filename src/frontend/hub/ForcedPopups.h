#pragma once

// Popups that come to the player unasked: chests to open, and whatever the backend has placed by name.

#include "backend/wrappers/Popups.h"
#include "engine/core/GameObject.h"

namespace Stonefray {

struct ForcedPopupMetadata;

class ForcedPopup : public Component {
public:
    /// Asked every frame. It must turn false once the popup has been shown.
    virtual bool ShouldShow() = 0;
    /// Calls back once: when it is done, or at once if it shows nothing.
    virtual void Show(Callback<> onComplete) = 0;

    DESCRIBE(ForcedPopup, Component);
};

/// While a screen is on top, shows the first of its popups that wants to, until none does.
class ForcedPopupList : public Component {
public:
    void Update() override;

    bool CanStartSequence() const;
    void ShowNextScreen();
    /// From the first popup of a sequence until none wants to show, the gaps between them included.
    bool IsRunning() const { return m_running; }
    /// Whether an enabled list of any scene is running.
    static bool AnyRunning();

    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Ref<ForcedPopup>> Popups;
    std::string ShowOnScreen = "MainScreen";

    bool m_running = false;
    bool m_showingScreen = false;

    DESCRIBE(ForcedPopupList, Component, Popups, ShowOnScreen);
};

/// Shows what the backend has for a placement. A popup whose screen this build lacks is skipped until the next launch.
class ShowServerDrivenPopup : public ForcedPopup {
public:
    bool ShouldShow() override;
    void Show(Callback<> onComplete) override;

private:
    void OnClosed() { std::exchange(m_onComplete, {})(); }

    std::string PlacementName;

    Callback<> m_onComplete;

    DESCRIBE(ShowServerDrivenPopup, ForcedPopup, PlacementName);
};

/// The same outside a list: once, if its screen is on top when it starts.
class ForcedPopupPlacement : public Component {
public:
    void Start() override;

    void ShowPopup(const ForcedPopupMetadata& popup);

private:
    std::string PlacementName;
    std::string ShowOnScreen;

    DESCRIBE(ForcedPopupPlacement, Component, PlacementName, ShowOnScreen);
};

} // namespace Stonefray
