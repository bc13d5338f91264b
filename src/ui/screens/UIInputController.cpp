/*
 * Works out each frame whether the UI may take input and passes that on to the current event
 * system. AnswerOverLoading records a popup that InputEnabled then lets through while the loading
 * screen shows.
 */
#include "ui/screens/UIInputController.h"

#include "engine/core/EngineLocal.h"
#include "engine/ui/EventSystem.h"
#include "foundation/BehaviourSingleton.h"
#include "ui/screens/LoadingScreen.h"
#include "ui/screens/MenuScreen.h"
#include "ui/screens/StandardPopups.h"

namespace Stonefray {

UIInputController* UIInputController::Instance() {
    return &BehaviourSingleton<UIInputController>::GetSingletonInstance();
}

namespace {

struct AnsweredOverLoading {
    Ref<MenuScreen> popup;
};

} // namespace

void UIInputController::AnswerOverLoading(MenuScreen& popup) {
    EngineLocal<AnsweredOverLoading>().popup = &popup;
}

bool UIInputController::InputEnabled() const {
    const LoadingScreen* loading = LoadingScreen::Existing();
    const MenuScreen* answered = EngineLocal<AnsweredOverLoading>().popup;
    // The controller's own switch comes first: when it is off, even the popups that may be
    // answered over the loading screen get no input.
    return m_InputEnabled && (!loading || !loading->IsShowing() || ConnectionErrorPopup::IsShowing() ||
                              (answered && answered->IsShowing()));
}

void UIInputController::Update() {
    // Fetched anew each frame and kept, so that OnDisable switches on the same one that was last
    // set here.
    m_EventSystem = &EventSystem::Current();
    m_EventSystem->SetEnabled(InputEnabled());
}

void UIInputController::OnDisable() {
    // The event system outlives the scene, which ends behind the loading screen.
    if (m_EventSystem)
        m_EventSystem->SetEnabled(true);
}

} // namespace Stonefray
