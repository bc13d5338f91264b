#pragma once

#include "engine/core/OrderedMap.h"
#include "ui/screens/MenuScreen.h"

namespace Stonefray {

/// Finds the screens of the loaded scenes by id, or by a component that they hold.
class ScreenRegistry : public Component {
public:
    /// Never none.
    static ScreenRegistry* Instance();
    /// Removes the screen's entry, unless a newer screen has taken its id. It never creates a registry.
    static void DeregisterScreen(const MenuScreen& screen);

    void RegisterScreen(const std::string& screenId, MenuScreen& screen) { m_Screens.Set(screenId, &screen); }

    MenuScreen* GetScreen(std::string_view screenId) const { return m_Screens.ValueOr(screenId); }
    /// The first T on or in any screen, shown or not.
    template <class T>
    T* GetScreen() const {
        for (const auto& [screenId, screen] : m_Screens)
            if (T* match = Inside<T>(screen))
                return match;
        return nullptr;
    }
    template <class T>
    T* GetScreen(std::string_view screenId) const {
        return Inside<T>(GetScreen(screenId));
    }

    /// The callback stays subscribed, one for each owner: it runs whenever the screen has animated out.
    void ShowScreen(std::string_view screenId, Callback<> onDismissed = {});
    void ShowScreenWithDelay(std::string screenId, int frames);

private:
    template <class T>
    static T* Inside(const MenuScreen* screen) {
        return screen ? screen->GetComponentInChildren<T>(Search::IncludeInactive) : nullptr;
    }

    OrderedMap<std::string, Ref<MenuScreen>> m_Screens;

    DESCRIBE(ScreenRegistry, Component);
};

/// Registers and hides the screens beneath it, then shows those that are shown by default.
class RegisterChildScreens : public Component {
public:
    /// Last, so that the screens' controllers and the main frame have woken before their objects are switched off.
    static constexpr int ExecutionOrder = 1000;

    void Awake() override;
    void OnDestroy() override;
    void Validate(Lint& lint) const override;
    /// Those beneath it, shown or not.
    std::vector<MenuScreen*> Screens() const;

private:
    /// Screens that outlive the scene. Each needs a canvas of its own.
    std::vector<Ref<MenuScreen>> m_DontDestroyOnLoad;

    DESCRIBE(RegisterChildScreens, Component, m_DontDestroyOnLoad);
};

/// For buttons: shows a screen unless it is active.
class ShowMenuScreen : public Component {
public:
    void UI_OpenScreen(const ScreenName& screen);

    DESCRIBE(ShowMenuScreen, Component, UI_OpenScreen);
};

/// For buttons: shows a screen unless it is on top of the stack.
class ShowScreenByName : public Component {
public:
    void UI_ShowScreen(const ScreenName& screen);

    DESCRIBE(ShowScreenByName, Component, UI_ShowScreen);
};

} // namespace Stonefray
