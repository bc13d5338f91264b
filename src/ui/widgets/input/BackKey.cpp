#include "ui/widgets/input/BackKey.h"

#include "engine/core/EngineLocal.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/text/TextEditor.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "ui/screens/MainFrameController.h"
#include "ui/screens/MenuScreen.h"
#include "ui/screens/ToastManager.h"

#include <algorithm>
#include <optional>

namespace Stonefray {
namespace {

struct BackKeys {
    /// In the order in which they were shown.
    std::vector<Ref<BackKey>> shown;
    int handledFrame = -1;
    /// An editor that Escape ends has stopped typing by the time some of these look, so the last frame counts too.
    int typingFrame = -2;
    /// A press that came while a screen moved waits for it to settle, for a while.
    std::optional<double> pendingSince;
};

/// Longer than any screen's tween.
constexpr double PendingSeconds = 0.6;

bool IsOnTheMove(const BackKey& key) {
    for (GameObject* object = &key.Owner(); object; object = object->Parent())
        if (const auto* screen = object->GetComponent<MenuScreen>(); screen && screen->IsAnimating())
            return true;
    return false;
}

/// The toasts that hold this object, if any.
const ToastManager* ToastOf(const GameObject* object) {
    for (; object; object = object->Parent())
        if (const auto* toasts = object->GetComponent<ToastManager>())
            return toasts;
    return nullptr;
}

/// A toast says something and goes: the back key reaches through it to what it covers, so that a page's back arrow
/// under a notice still answers Escape. A toast that asks has its own "no", which is pressed first.
bool IsOnAToast(GameObject* hit) {
    return ToastOf(hit) != nullptr;
}

BackKeys& Keys() {
    return EngineLocal<BackKeys>();
}

} // namespace

void BackKey::OnEnable() {
    Keys().shown.emplace_back(this);
}

void BackKey::OnDisable() {
    std::erase_if(Keys().shown, [this](const Ref<BackKey>& key) { return !key || key.Get() == this; });
}

void BackKey::Update() {
    BackKeys& keys = Keys();
    const int frame = Time::FrameCount();
    if (keys.handledFrame == frame)
        return;
    keys.handledFrame = frame;
    if (TextEditor::IsTyping())
        keys.typingFrame = frame;
    if (Input::KeyPressed(Key::Escape) && keys.typingFrame < frame - 1)
        keys.pendingSince = Time::Realtime();
    if (!keys.pendingSince)
        return;
    // Pressing may show or hide others, so the list is walked as it was.
    const std::vector<Ref<BackKey>> shown = keys.shown;
    // A key outside every screen, as a tab of the shelf is, waits for the screens too.
    const MainFrameController* mainFrame = MainFrameController::Instance();
    const bool settled =
        std::ranges::none_of(shown, [](const Ref<BackKey>& key) { return key && IsOnTheMove(*key); }) &&
        !(mainFrame && mainFrame->IsAnyScreenAnimating());
    if (!settled) {
        if (Time::Realtime() - *keys.pendingSince > PendingSeconds)
            keys.pendingSince.reset();
        return;
    }
    keys.pendingSince.reset();
    for (auto key = shown.rbegin(); key != shown.rend(); ++key)
        if (*key && !(*key)->Asleep && (*key)->IsReachable()) {
            (*key)->Press();
            return;
        }
    OnUnanswered();
}

bool BackKey::IsReachable() const {
    if (!Owner().IsActive() || IsOnTheMove(*this))
        return false;
    const auto* rect = GetComponent<RectTransform>();
    if (!rect)
        return false;
    const std::vector<GameObject*> hits = EventSystem::Raycast(rect->ScreenRect().Centre());
    if (const ToastManager* toasts = ToastOf(&Owner()))
        return toasts->IsAsking() && !hits.empty() && hits.front()->IsChildOf(&Owner());
    const auto hit = std::ranges::find_if_not(hits, IsOnAToast);
    return hit != hits.end() && (*hit)->IsChildOf(&Owner());
}

void BackKey::Press() {
    PointerEvent event;
    event.position = event.pressPosition = GetComponent<RectTransform>()->ScreenRect().Centre();
    event.clickCount = 1;
    event.hit = Ref<GameObject>(&Owner());
    for (const auto& component : Owner().Components())
        if (auto* handler = dynamic_cast<IPointerClickHandler*>(component.get()); handler && component->Enabled())
            handler->OnPointerClick(event);
}

} // namespace Stonefray
