#pragma once

#include "ui/binding/DataSource.h"
#include "ui/screens/MenuScreen.h"

namespace Stonefray {

struct MainFrameDataSource : DataSource<MainFrameDataSource> {
    DataValue<bool> ShowNavigationBar;
    DataValue<std::string> CurrentScreenName;
    DataValue<bool> ShowingShopScreen, ShowingMineScreen, ShowingBattleScreen, ShowingSocialScreen, ShowingDeckScreen;

    DESCRIBE(MainFrameDataSource, IDataSource, ShowNavigationBar, CurrentScreenName, ShowingShopScreen,
             ShowingMineScreen, ShowingBattleScreen, ShowingSocialScreen, ShowingDeckScreen);
};

/// The frame of the front end. It keeps the stack of screens, in which a full screen hides what is beneath it and a
/// popup does not, and shows the top panel and the shelf as the top full screen wishes.
class MainFrameController : public Component {
public:
    class ScreenStack {
    public:
        /// A screen that is in the stack already moves to the top.
        void Push(MenuScreen& screen);
        MenuScreen* Peek() const;
        void Pop();
        void Remove(const MenuScreen& screen);
        bool Contains(const MenuScreen& screen) const;
        int Count() const { return static_cast<int>(TopDown().size()); }
        /// Without those that have been destroyed.
        std::vector<MenuScreen*> TopDown() const;

    private:
        std::vector<Ref<MenuScreen>> m_Screens;
    };

    /// Before the screens' controllers, which may ask for it as they wake.
    static constexpr int ExecutionOrder = -50;

    /// None outside the front end.
    static MainFrameController* Instance();

    void Awake() override;
    void Update() override;

    bool ShowTopPanel() const { return m_ShowTopPanel; }
    void SetShowTopPanel(bool show) { m_ShowTopPanel = show; }
    bool ShowNagivationBar() const { return m_showNavigationBar; }
    void SetShowNagivationBar(bool show);

    /// Whether that screen is on top.
    /// Whether a screen of the stack is on its way in or out.
    bool IsAnyScreenAnimating() const;
    bool IsScreenShowing(std::string_view screenId) const;
    const ScreenStack& Stack() const { return m_ScreenStack; }

    /// The message is a term or a text.
    void ShowErrorPopup(const std::string& message, Callback<> onDismissed = {});
    void ShowNotEnoughCoins();
    void ShowNotEnoughGemsPopup();

    void SetInputOverride(bool inputEnabled, bool showProcessing);
    bool IsInputEnabled() const { return !GlobalInputBlocker || !GlobalInputBlocker->ActiveSelf(); }

    void UI_OnXPPressed();
    /// Raised when the player taps the experience in the top bar, for whoever keeps count of taps.
    static inline thread_local Event<> OnXPTapped;

private:
    void OnMenuScreenShown(MenuScreen& screen);
    void OnMenuScreenDismissed(MenuScreen& screen);
    void RevealUncovered();
    void RaiseOver(MenuScreen& popup, const MenuScreen& top);
    void ShowBarsOf(const MenuScreen& screen);

    Ref<GameObject> m_TopPanel;
    Ref<MenuScreen> m_NotEnoughGemsPopup;
    Ref<MenuScreen> m_NotEnoughCoinsPopup;
    Ref<GameObject> GlobalInputBlocker;
    Ref<GameObject> GlobalProcessingOverlay;

    ScreenStack m_ScreenStack;
    bool m_ShowTopPanel = true;
    bool m_showNavigationBar = true;

    DESCRIBE(MainFrameController, Component, m_TopPanel, m_NotEnoughGemsPopup, m_NotEnoughCoinsPopup,
             GlobalInputBlocker, GlobalProcessingOverlay, ShowNotEnoughCoins, ShowNotEnoughGemsPopup, UI_OnXPPressed);
};

} // namespace Stonefray
