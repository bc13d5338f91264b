/*
 * Takes one screen through its in and out tweens. TriggerAnimation sets m_animating, and only the
 * completion handlers that the tweens call clear it. A show or close asked for in between is
 * dropped, while Hide, Reveal and ShowWhenFree can leave one request in m_pendingState, where a
 * later one replaces it. Update or the end of the out tween then carries it out.
 */
#include "ui/screens/MenuScreen.h"

#include "audio/SoundCue.h"
#include "engine/animation/TweenAnimation.h"
#include "engine/animation/Tweens.h"
#include "engine/core/ContentLoader.h"
#include "engine/core/EngineLocal.h"
#include "engine/core/Lint.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/SceneObjects.h"
#include "platform/services/AppServices.h"
#include "ui/screens/ScreenLint.h"
#include "ui/screens/ScreenRegistry.h"

namespace Stonefray {
namespace {

struct ScreenNamesInContent {
    /// The id, and where it is written.
    std::set<std::pair<std::string, std::string>> uses;
};

} // namespace

// Only records the id, since the screen it names may be loaded later. An empty id is not recorded,
// so a blank setting is no error.
void ScreenName::ReadContent(const ContentNode& node, ContentLoader&) {
    id = node.Text();
    if (!id.empty())
        EngineLocal<ScreenNamesInContent>().uses.emplace(id, node.Location());
}

void ScreenName::ValidateAll(Lint& lint) {
    const std::vector<const MenuScreen*> registered = ScreenLint::RegisteredScreens();
    std::set<std::string> known;
    for (const MenuScreen* screen : registered)
        known.insert(screen->ScreenId());
    for (const auto& [id, location] : EngineLocal<ScreenNamesInContent>().uses)
        if (!known.contains(id))
            lint.Error(fmt::format("{}: there is no screen '{}' under a RegisterChildScreens", location, id));
    ScreenLint::RequirePlacedTemplates(lint, registered);
}

// Each thread has its own event, so a handler hears only of screens shown on the thread where it
// was added.
thread_local Event<MenuScreen&> MenuScreen::OnMenuScreenShown;
thread_local Event<MenuScreen&> MenuScreen::OnMenuScreenDismissed;

void MenuScreen::UI_Show() {
    if (m_IsClosing || m_animating)
        return;
    AppServices::Instance().SetCurrentScreen(ScreenId());
    m_IsCovered = false;
    m_pendingState = PendingState::None;
    Owner().SetActive(true);
    // Sets the alpha and scale from which the screen comes in, whatever the out tweens left
    // behind. The scale has no z, so the body keeps its own.
    if (auto* group = GetComponent<CanvasGroup>())
        group->SetAlpha(m_InitialAlpha);
    SetInteractable(false);
    if (m_Body)
        m_Body->SetLocalScale({m_InitialScale, m_Body->LocalScale().z});
    PlaySound(m_OnShowSound);
    ActivateSceneObject(m_ScreenCamera, true);
    TriggerAnimation(AnimationName::AnimateIn);
    Owner().BroadcastMessage("OnScreenShown");
    OnOpened();
    // The animation has begun by now, so a Hide from a listener waits in m_pendingState, which
    // must therefore be emptied before this call and not after it.
    OnMenuScreenShown(*this);
}

void MenuScreen::ShowWhenFree() {
    if (IsLeaving())
        m_pendingState = PendingState::WantShow;
    else
        UI_Show();
}

void MenuScreen::UI_Close() {
    if (m_IsClosing || m_animating)
        return;
    m_IsClosing = true;
    // A request can still be waiting if the in tween has ended but no Update has followed. Closing
    // cancels it.
    m_pendingState = PendingState::None;
    SetInteractable(false);
    TriggerAnimation(AnimationName::AnimateOut);
    PlaySound(m_OnDismissSound);
    ActivateSceneObject(m_ScreenCamera, false);
    OnMenuScreenDismissed(*this);
    OnClosed();
}

void MenuScreen::UI_OpenScreen(const ScreenName& screen) {
    if (MenuScreen* other = ScreenRegistry::Instance()->GetScreen(screen.id))
        other->UI_Show();
}

// Unlike UI_Close, it leaves m_IsClosing unset and raises no dismissal, so listeners do not take a
// covered screen for a closed one.
void MenuScreen::Hide() {
    m_IsCovered = true;
    m_pendingState = m_animating ? PendingState::WantHide : PendingState::None;
    if (m_animating)
        return;
    SetInteractable(false);
    ActivateSceneObject(m_ScreenCamera, false);
    TriggerAnimation(AnimationName::AnimateOut);
}

void MenuScreen::Reveal() {
    m_IsCovered = false;
    m_pendingState = m_animating ? PendingState::WantReveal : PendingState::None;
    if (m_animating)
        return;
    Owner().SetActive(true);
    SetInteractable(true);
    ActivateSceneObject(m_ScreenCamera, true);
    TriggerAnimation(AnimationName::AnimateIn);
}

void MenuScreen::Update() {
    ApplyPendingState();
}

void MenuScreen::ApplyPendingState() {
    if (m_animating)
        return;
    switch (std::exchange(m_pendingState, PendingState::None)) {
    case PendingState::None: return;
    case PendingState::WantHide: return Hide();
    case PendingState::WantReveal: return Reveal();
    case PendingState::WantShow: return UI_Show();
    }
}

void MenuScreen::TriggerAnimation(AnimationName name) {
    // Set before the tweens restart: a handler called at once would otherwise clear it too early,
    // and the screen would stay marked as animating.
    m_animating = true;
    m_lastAnimation = name;
    for (TweenAnimation* tweens : Animations())
        tweens->Restart(EnumName(name));
}

void MenuScreen::CancelAnimation(AnimationName name) {
    for (const TweenAnimation* tweens : Animations())
        Tweens::Complete(tweens->Owner(), EnumName(name));
}

void MenuScreen::OnAnimateInComplete() {
    SetInteractable(true);
    m_animating = false;
    OnAnimateInCompleted();
}

void MenuScreen::OnAnimateOutComplete() {
    // Disable also clears m_IsClosing, without which a waiting UI_Show would return at once.
    Disable();
    m_animating = false;
    // The screen is hidden already. Hiding it again would start an out tween on an inactive
    // object.
    if (m_pendingState == PendingState::WantHide)
        m_pendingState = PendingState::None;
    OnAnimateOutCompleted();
    // An inactive screen gets no update in which to come back.
    ApplyPendingState();
}

void MenuScreen::Disable() {
    Owner().SetActive(false);
    m_IsClosing = false;
}

void MenuScreen::OnDestroy() {
    ScreenRegistry::DeregisterScreen(*this);
}

void MenuScreen::SetInteractable(bool interactable) {
    if (auto* group = GetComponent<CanvasGroup>())
        group->SetInteractable(interactable);
}

std::vector<TweenAnimation*> MenuScreen::Animations() const {
    std::vector<TweenAnimation*> animations;
    for (const GameObject* object : {m_ScreenOverlay.Get(), m_Body.Get(), &Owner()})
        if (object)
            std::ranges::copy(object->GetComponents<TweenAnimation>(), std::back_inserter(animations));
    return animations;
}

// Handler names are built from the enum's, so AnimateIn needs a tween that calls
// OnAnimateInComplete. One such tween is enough; without it m_animating stays set, and UI_Show and
// UI_Close do nothing.
void MenuScreen::Validate(Lint& lint) const {
    for (const auto& entry : EnumEntries(AnimationName{})) {
        const std::string_view animation = entry.name;
        const std::string handler = fmt::format("On{}Complete", animation);
        const auto reports = [&](const TweenAnimation* tweens) { return tweens->Calls(animation, handler); };
        if (std::ranges::none_of(Animations(), reports))
            lint.Error(*this, fmt::format("no '{}' tween calls {}, so the screen would be stuck", animation, handler));
    }
}

} // namespace Stonefray
