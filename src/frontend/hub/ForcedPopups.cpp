#include "frontend/hub/ForcedPopups.h"

#include "data/profile/StonefrayUser.h"
#include "engine/core/ActiveList.h"
#include "engine/core/EngineLocal.h"
#include "engine/core/Scenes.h"
#include "services/IForcedPopupComponent.h"
#include "tutorial/Tutorial.h"
#include "ui/screens/MainFrameController.h"
#include "ui/screens/ScreenRegistry.h"

#include <set>

namespace Stonefray {
namespace {

struct PopupsWithoutScreen {
    std::set<std::string> ids;
};

bool IsOnTop(std::string_view screenId) {
    const MainFrameController* frame = MainFrameController::Instance();
    return frame && frame->IsScreenShowing(screenId);
}

const ForcedPopupMetadata* NextPopup(std::string_view placement) {
    StonefrayUser& user = StonefrayUser::GetLocalUser();
    // Each time, since any reply may bring the records back.
    const std::set<std::string>& skipped = EngineLocal<PopupsWithoutScreen>().ids;
    std::erase_if(user.Popups, [&](const ForcedPopupMetadata& popup) { return skipped.contains(popup.id); });
    return user.GetPopupForPlacement(placement);
}

/// None if there is no such screen. The record is a copy, since marking it changes the profile's.
MenuScreen* Present(ForcedPopupMetadata popup, std::string_view placement) {
    MenuScreen* screen = ScreenRegistry::Instance()->GetScreen(popup.template_name);
    if (!screen) {
        Log::Error("Failed to get screen '{}' for placement '{}'", popup.template_name, placement);
        EngineLocal<PopupsWithoutScreen>().ids.insert(popup.id);
        return nullptr;
    }
    if (auto* content = screen->GetComponentInChildren<IForcedPopupComponent>(Search::IncludeInactive))
        content->Configure(popup);
    screen->UI_Show();
    StonefrayUser::GetLocalUser().SetShown(popup.id);
    return screen;
}

} // namespace

bool ForcedPopupList::CanStartSequence() const {
    // A lesson that has begun has the player's finger: its "tap your chest" must take the tap, not a popup that
    // arrives over it. The lessons in turn wait for a running sequence.
    return IsOnTop(ShowOnScreen) && !Tutorial::AnyRunning();
}

bool ForcedPopupList::AnyRunning() {
    return std::ranges::any_of(ActiveList<ForcedPopupList>::All(), &ForcedPopupList::IsRunning);
}

void ForcedPopupList::OnEnable() {
    ActiveList<ForcedPopupList>::Add(*this);
}

void ForcedPopupList::OnDisable() {
    ActiveList<ForcedPopupList>::Remove(*this);
}

void ForcedPopupList::Update() {
    if (m_running ? !m_showingScreen : CanStartSequence())
        ShowNextScreen();
}

void ForcedPopupList::ShowNextScreen() {
    const auto next = std::ranges::find_if(Popups, [](ForcedPopup* popup) { return popup && popup->ShouldShow(); });
    if (next == Popups.end()) {
        m_running = false;
        return;
    }
    // A popup completes as it starts to close, and would ignore being shown again before it has gone.
    if (std::ranges::any_of(Scenes::FindAll<MenuScreen>(), &MenuScreen::IsLeaving))
        return;

    const std::string name = (*next)->Owner().Name();
    Log::Info("Showing forced popup: '{}'", name);
    m_running = m_showingScreen = true;
    (*next)->Show({this, [this, name] {
                       Log::Info("Finished showing forced popup: '{}'", name);
                       m_showingScreen = false;
                   }});
}

bool ShowServerDrivenPopup::ShouldShow() {
    return NextPopup(PlacementName) != nullptr;
}

void ShowServerDrivenPopup::Show(Callback<> onComplete) {
    const ForcedPopupMetadata* popup = NextPopup(PlacementName);
    MenuScreen* screen = popup ? Present(*popup, PlacementName) : nullptr;
    if (!screen)
        return onComplete();
    m_onComplete = std::move(onComplete);
    screen->OnClosed.Add(this, &ShowServerDrivenPopup::OnClosed);
}

void ForcedPopupPlacement::Start() {
    if (const ForcedPopupMetadata* popup = IsOnTop(ShowOnScreen) ? NextPopup(PlacementName) : nullptr)
        ShowPopup(*popup);
}

void ForcedPopupPlacement::ShowPopup(const ForcedPopupMetadata& popup) {
    Present(popup, PlacementName);
}

} // namespace Stonefray
