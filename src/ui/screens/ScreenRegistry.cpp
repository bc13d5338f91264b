/*
 * Keeps screens by id and shows them on request. RegisterChildScreens enters the screens beneath
 * it as it wakes and takes them out when it is destroyed, and two small components let a handler
 * open a screen by its id.
 */
#include "ui/screens/ScreenRegistry.h"

#include "engine/core/Lint.h"
#include "engine/ui/Canvas.h"
#include "foundation/BehaviourSingleton.h"
#include "foundation/SceneObjects.h"
#include "ui/screens/MainFrameController.h"

namespace Stonefray {

ScreenRegistry* ScreenRegistry::Instance() {
    return &BehaviourSingleton<ScreenRegistry>::GetSingletonInstance();
}

// Asks for the instance only if there is one, as screens may be destroyed after the registry. The
// entry goes only if it points to this very screen, since a destroyed duplicate must not remove
// the survivor's.
void ScreenRegistry::DeregisterScreen(const MenuScreen& screen) {
    if (BehaviourSingleton<ScreenRegistry>::HasInstance() && Instance()->GetScreen(screen.ScreenId()) == &screen)
        Instance()->m_Screens.Remove(screen.ScreenId());
}

void ScreenRegistry::ShowScreen(std::string_view screenId, Callback<> onDismissed) {
    Log::Info("ShowScreen: {}", screenId);
    MenuScreen* screen = GetScreen(screenId);
    if (!screen)
        return Log::Error("There is no screen '{}' to show", screenId);
    // Drops what this owner added before, so that showing the screen twice does not run its
    // callback twice.
    if (const Object* owner = Object::FromId(onDismissed.OwnerId()))
        screen->OnAnimateOutCompleted.RemoveAll(owner);
    screen->OnAnimateOutCompleted.Add(std::move(onDismissed));
    screen->UI_Show();
}

// The id is looked up only when the delay is over, so the lambda holds its own string.
void ScreenRegistry::ShowScreenWithDelay(std::string screenId, int frames) {
    InvokeAtEndOfFrame(*this, frames, [this, screenId = std::move(screenId)] { ShowScreen(screenId); });
}

std::vector<MenuScreen*> RegisterChildScreens::Screens() const {
    std::vector<MenuScreen*> screens;
    // Inactive ones count, since Awake deactivates each screen and OnDestroy must still find them.
    for (const auto& child : Owner().Children())
        child->CollectComponents(screens, Search::IncludeInactive);
    return screens;
}

void RegisterChildScreens::Awake() {
    ScreenRegistry& registry = *ScreenRegistry::Instance();
    // When the scene is loaded again, the screen that outlived its last load stays, and may well be showing.
    for (MenuScreen* screen : m_DontDestroyOnLoad)
        if (screen && registry.GetScreen(screen->ScreenId()))
            DestroyImmediate(&screen->Owner());

    // The duplicates must be gone by now, or they would be collected and registered as well.
    for (MenuScreen* screen : Screens()) {
        // Registered before it is shown, so that listeners of the show can find it by id.
        registry.RegisterScreen(screen->ScreenId(), *screen);
        screen->Owner().SetActive(false);
        if (screen->IsEnabledByDefault())
            screen->UI_Show();
    }
    for (MenuScreen* screen : m_DontDestroyOnLoad)
        if (screen)
            Scenes::MakePersistent(screen->Owner());
}

void RegisterChildScreens::OnDestroy() {
    for (const MenuScreen* screen : Screens())
        ScreenRegistry::DeregisterScreen(*screen);
}

void RegisterChildScreens::Validate(Lint& lint) const {
    std::set<std::string> ids;
    // The first screen with an id passes and each later one is reported.
    for (const MenuScreen* screen : Screens())
        if (!ids.insert(screen->ScreenId()).second)
            lint.Error(*screen, fmt::format("another screen has the id '{}'", screen->ScreenId()));
    for (const MenuScreen* screen : m_DontDestroyOnLoad)
        if (screen && !screen->GetComponent<Canvas>())
            lint.Error(*screen, "a screen that outlives its scene needs a Canvas of its own");
}

// An active screen is left alone, even on its way out.
void ShowMenuScreen::UI_OpenScreen(const ScreenName& screen) {
    if (MenuScreen* found = ScreenRegistry::Instance()->GetScreen(screen.id); found && !found->IsShowing())
        found->UI_Show();
}

// Without a frame to ask, the screen is shown regardless. ShowScreen logs an error for an id it
// does not find, where ShowMenuScreen does nothing.
void ShowScreenByName::UI_ShowScreen(const ScreenName& screen) {
    if (const MainFrameController* frame = MainFrameController::Instance();
        !frame || !frame->IsScreenShowing(screen.id))
        ScreenRegistry::Instance()->ShowScreen(screen.id);
}

} // namespace Stonefray
