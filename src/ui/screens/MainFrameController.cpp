/*
 * Keeps the stack of open menu screens, and fits the bars, the section flags and the covered
 * screens to it. The shown and dismissed events of MenuScreen drive it. A full screen hides the
 * one beneath it and brings its own bars, while a popup leaves both as they are. Bindings learn of
 * the navigation bar and the current section through the shared MainFrameDataSource.
 */
#include "ui/screens/MainFrameController.h"

#include "engine/core/EngineLocal.h"
#include "engine/core/Text.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/SceneObjects.h"
#include "ui/screens/ScreenRegistry.h"
#include "ui/screens/StandardPopups.h"

namespace Stonefray {
namespace {

// A full fade takes a quarter of a second.
constexpr float TopPanelFadePerSecond = 4;

/// The main sections are known by the names of their objects; any other screen leaves the flags as they are.
void PublishSection(const MenuScreen& screen) {
    MainFrameDataSource& frame = MainFrameDataSource::Instance();
    const std::pair<std::string_view, DataValue<bool>*> sections[] = {{"storescreen", &frame.ShowingShopScreen},
                                                                      {"mainscreen", &frame.ShowingBattleScreen},
                                                                      {"minescreen", &frame.ShowingMineScreen},
                                                                      {"deckselectscreen", &frame.ShowingDeckScreen},
                                                                      {"socialscreen", &frame.ShowingSocialScreen}};
    const std::string name = Text::ToLower(screen.Owner().Name());
    // Checked before anything is written, since otherwise a popup or a lesser screen would turn
    // all five flags off. "MineScreen" sets its own flag and clears the other four.
    if (std::ranges::any_of(sections, [&](const auto& section) { return section.first == name; }))
        for (const auto& [section, isShowing] : sections)
            isShowing->SetValue(section == name);
}

} // namespace

// Removing the screen first keeps it in the stack once: one that is shown again from further down
// moves to the top.
void MainFrameController::ScreenStack::Push(MenuScreen& screen) {
    Remove(screen);
    m_Screens.emplace_back(&screen);
}

// Works on TopDown, so an entry whose reference has become null is passed over.
MenuScreen* MainFrameController::ScreenStack::Peek() const {
    const std::vector<MenuScreen*> screens = TopDown();
    return screens.empty() ? nullptr : screens.front();
}

void MainFrameController::ScreenStack::Pop() {
    if (const MenuScreen* top = Peek())
        Remove(*top);
}

void MainFrameController::ScreenStack::Remove(const MenuScreen& screen) {
    // Takes the opportunity to sweep out null references as well.
    std::erase_if(m_Screens, [&](const MenuScreen* other) { return !other || other == &screen; });
}

bool MainFrameController::ScreenStack::Contains(const MenuScreen& screen) const {
    return std::ranges::count(m_Screens, &screen, &Ref<MenuScreen>::Get) != 0;
}

// Newest first and without nulls. The result is a copy, so a caller can loop over it while the
// stack itself changes.
std::vector<MenuScreen*> MainFrameController::ScreenStack::TopDown() const {
    std::vector<MenuScreen*> screens(m_Screens.rbegin(), m_Screens.rend());
    std::erase(screens, nullptr);
    return screens;
}

MainFrameController* MainFrameController::Instance() {
    return EngineLocal<Ref<MainFrameController>>();
}

void MainFrameController::Awake() {
    EngineLocal<Ref<MainFrameController>>() = this;
    SetShowNagivationBar(true);
    MenuScreen::OnMenuScreenShown.Add(this, &MainFrameController::OnMenuScreenShown);
    MenuScreen::OnMenuScreenDismissed.Add(this, &MainFrameController::OnMenuScreenDismissed);
    // Marks the battle section as current before any screen has reported itself.
    MainFrameDataSource::Instance().ShowingBattleScreen.SetValue(true);
}

void MainFrameController::Update() {
    if (CanvasGroup* group = m_TopPanel ? m_TopPanel->GetComponent<CanvasGroup>() : nullptr) {
        group->SetAlpha(MoveTowards(group->Alpha(), m_ShowTopPanel ? 1 : 0, TopPanelFadePerSecond * Time::Delta()));
        // Switched off once it is fully transparent, and on again with the first step of a fade
        // in. A panel without a CanvasGroup is left alone.
        m_TopPanel->SetActive(group->Alpha() > 0);
    }
}

void MainFrameController::SetShowNagivationBar(bool show) {
    m_showNavigationBar = show;
    MainFrameDataSource::Instance().ShowNavigationBar.SetValue(show);
}

void MainFrameController::ShowBarsOf(const MenuScreen& screen) {
    SetShowTopPanel(screen.ShowsTopBar());
    SetShowNagivationBar(screen.ShowsShelf());
}

void MainFrameController::OnMenuScreenShown(MenuScreen& screen) {
    MenuScreen* top = m_ScreenStack.Peek();
    // Must come before the steps below, which would otherwise hide the very screen that is being
    // shown.
    if (top == &screen)
        return Log::Warning("Screen tyring to show multiple times: {}", screen.ScreenId());
    // The top may itself be a popup; a full screen hides that too.
    if (top && !screen.IsPopup())
        top->Hide();
    if (top && screen.IsPopup())
        RaiseOver(screen, *top);
    m_ScreenStack.Push(screen);
    if (!screen.IsPopup())
        ShowBarsOf(screen);
    PublishSection(screen);
}

// Popups stand in the order that the scene gives them, and most open over what is earlier. One that opens from a popup
// later in that order would be drawn under it, as the statistics popup is under the guild's when opened from a
// member's row, so it comes to the front.
void MainFrameController::RaiseOver(MenuScreen& popup, const MenuScreen& top) {
    if (!top.IsPopup())
        return;
    if (Canvas* canvas = popup.GetComponent<Canvas>())
        canvas->BringToFront();
    GameObject& raised = popup.Owner();
    const GameObject& covered = top.Owner();
    // Sibling indices can be compared only under one parent. A popup at 2 that opens from one at 5
    // moves to 5; one that already stands later stays put.
    if (raised.Parent() && raised.Parent() == covered.Parent() && raised.SiblingIndex() < covered.SiblingIndex())
        raised.SetSiblingIndex(covered.SiblingIndex());
}

void MainFrameController::OnMenuScreenDismissed(MenuScreen& screen) {
    // Only a warning: a screen further down is still removed, and the stack stays in step with
    // what is open.
    if (m_ScreenStack.Peek() != &screen)
        Log::Warning("Dismissing non-topmost screen");
    m_ScreenStack.Remove(screen);
    // Closing a full screen may uncover others. Closing a popup only restores the bars, and only
    // if a full screen is now on top; over another popup they stay as they are.
    if (!screen.IsPopup())
        RevealUncovered();
    else if (const MenuScreen* top = m_ScreenStack.Peek(); top && !top->IsPopup())
        ShowBarsOf(*top);
}

void MainFrameController::RevealUncovered() {
    // Not only the top: the screen that closed may have been under a popup.
    for (MenuScreen* screen : m_ScreenStack.TopDown()) {
        // Popups above the first full screen are revealed on the way down to it.
        if (screen->IsCovered())
            screen->Reveal();
        // The first full screen ends the walk, so whatever lies beneath it stays covered.
        if (!screen->IsPopup()) {
            // A section that comes back from under another, as after Escape, lights its tab as if it were shown.
            PublishSection(*screen);
            return ShowBarsOf(*screen);
        }
    }
}

bool MainFrameController::IsAnyScreenAnimating() const {
    return std::ranges::any_of(m_ScreenStack.TopDown(), &MenuScreen::IsAnimating);
}

// Only the topmost screen counts: one that is visible beneath a popup gives false.
bool MainFrameController::IsScreenShowing(std::string_view screenId) const {
    const MenuScreen* top = m_ScreenStack.Peek();
    return top && top->ScreenId() == screenId;
}

// If the registry has no such popup, nothing is shown and onDismissed is not called.
void MainFrameController::ShowErrorPopup(const std::string& message, Callback<> onDismissed) {
    if (auto* popup = ScreenRegistry::Instance()->GetScreen<ErrorMessagePopupController>())
        popup->Show(message, std::move(onDismissed));
}

void MainFrameController::ShowNotEnoughCoins() {
    if (m_NotEnoughCoinsPopup)
        m_NotEnoughCoinsPopup->UI_Show();
}

void MainFrameController::ShowNotEnoughGemsPopup() {
    if (m_NotEnoughGemsPopup)
        m_NotEnoughGemsPopup->UI_Show();
}

// The blocker is active when input is off, hence the negation. The processing overlay is
// independent of it, so input can be blocked without showing it.
void MainFrameController::SetInputOverride(bool inputEnabled, bool showProcessing) {
    ActivateSceneObject(GlobalInputBlocker, !inputEnabled);
    ActivateSceneObject(GlobalProcessingOverlay, showProcessing);
}

void MainFrameController::UI_OnXPPressed() {
    OnXPTapped();
}

} // namespace Stonefray
