/*
 * Queues toasts and plays them one after another. Update moves the first waiting toast into
 * m_ShowingToast, and Show fills the data source, buttons and bar and starts the "Show" tweens.
 * Their end callback starts CountThenHide, which runs the bar, waits and calls DismissToast, as a
 * pressed button does too. That starts the "Hide" tweens, whose end callback empties
 * m_ShowingToast and so lets Update take the next toast.
 */
#include "ui/screens/ToastManager.h"

#include "engine/animation/TweenAnimation.h"
#include "engine/core/Crypto.h"
#include "engine/core/Format.h"
#include "engine/core/Lint.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "foundation/BehaviourSingleton.h"
#include "foundation/SceneObjects.h"
#include "ui/screens/LoadingScreen.h"
#include "ui/widgets/BasicButton.h"
#include "ui/widgets/ProgressBars.h"

namespace Stonefray {
namespace {

using Toast = ToastManager::Toast;

// Runs after each added action, so the order of adding doesn't matter. It logs the clash but
// leaves the toast as it is.
Toast& CheckLayout(Toast& toast) {
    if (toast.ActionInfo && (toast.ActionPositive || toast.ActionNegative))
        Log::Error("Toast layout does not support info action alongside positive/negative actions");
    return toast;
}

} // namespace

Toast& Toast::AddProgress(int start, int end, int total) {
    ShowProgress = true;
    ProgressStart = start;
    ProgressEnd = end;
    ProgressTotal = total;
    return *this;
}

Toast& Toast::AddPositiveAction(std::string text, Callback<> action) {
    ActionPositive = {std::move(text), std::move(action)};
    return CheckLayout(*this);
}

Toast& Toast::AddNegativeAction(std::string text, Callback<> action) {
    ActionNegative = {std::move(text), std::move(action)};
    return CheckLayout(*this);
}

Toast& Toast::AddInfoAction(std::string text, Callback<> action) {
    ActionInfo = {std::move(text), std::move(action)};
    return CheckLayout(*this);
}

ToastManager* ToastManager::Instance() {
    return &BehaviourSingleton<ToastManager>::GetSingletonInstance();
}

void ToastManager::Awake() {
    // A second manager takes its whole object with it, not just this component.
    if (Instance() != this)
        Destroy(&Owner());
}

Toast* ToastManager::AddToastWithAvatar(std::string message, int avatarId, int avatarBorderId,
                                        std::optional<std::string> groupId) {
    // A toast without a group gets a fresh id, so two with the same message are both queued.
    const std::string group = groupId ? *groupId : Crypto::NewGuid();
    // A toast that is sliding out still counts as showing, so its group is refused until the hide
    // tweens have ended.
    if ((m_ShowingToast && m_ShowingToast->GroupId == group) ||
        std::ranges::count(m_PendingToasts, group, &Toast::GroupId))
        return nullptr;
    Log::Info("Add ToastWithAvatar: {}", message);
    // List elements stay put while others are added or removed, so the pointer holds until this
    // toast is shown or its group is dismissed.
    return &m_PendingToasts.emplace_back(Toast{.Text = std::move(message),
                                               .ShowAvatar = true,
                                               .AvatarId = avatarId,
                                               .AvatarBorderId = avatarBorderId,
                                               .GroupId = group});
}

void ToastManager::Update() {
    if (m_ShowingToast || m_PendingToasts.empty() || !ToastRootCanvas)
        return;
    if (const LoadingScreen* loading = LoadingScreen::Existing(); loading && loading->IsShowing())
        return;
    Show(std::move(m_PendingToasts.front()));
    m_PendingToasts.pop_front();
}

void ToastManager::Show(Toast next) {
    // Stored first, because ShowProgress reads the total from m_ShowingToast.
    const Toast& toast = m_ShowingToast.emplace(std::move(next));
    ToastDataSource& source = ToastDataSource::Instance();
    source.Text.SetValue(toast.Text);
    source.Sprite.SetValue(toast.Icon);
    source.ShowAvatar.SetValue(toast.ShowAvatar);
    source.AvatarId.SetValue(toast.AvatarId);
    source.AvatarBorderId.SetValue(toast.AvatarBorderId);

    SetUpButton(ActionButtonPositive, toast.ActionPositive);
    SetUpButton(ActionButtonNegative, toast.ActionNegative);
    SetUpButton(ActionButtonInfo, toast.ActionInfo);
    ActivateSceneObject(ProgressBarRoot, toast.ShowProgress);
    ShowProgress(static_cast<float>(toast.ProgressStart));

    Log::Info("Showing Toast: {}", toast.Text);
    ToastRootCanvas->SetEnabled(true);
    for (TweenAnimation* tweens : GetComponentsInChildren<TweenAnimation>())
        tweens->Restart("Show");
}

void ToastManager::SetUpButton(BasicButton* button, const std::optional<ToastAction>& action) {
    // Shown afresh, so that a back key on it counts as shown after whatever opened while the last toast was up.
    DeactivateSceneObject(button);
    // A button without an action stays off.
    ActivateSceneObject(button, action.has_value());
    if (!button || !action)
        return;
    button->SetText(action->ActionText);
    // The action runs while its toast is still the showing one, so a toast of the same group added
    // from it is refused.
    button->OnClickedEvent().Listeners.Add(this, [this, act = action->Action](const Variant&) {
        act();
        DismissToast();
    });
}

void ToastManager::ShowProgress(float count) {
    if (ProgressBar)
        ProgressBar->SetFill(FilledFraction(count, m_ShowingToast->ProgressTotal));
    // Rounded up: a count of 3.2 out of 10 reads "4/10".
    if (ProgressText)
        ProgressText->SetText(Format("{0}/{1}", CeilToInt(count), m_ShowingToast->ProgressTotal));
}

void ToastManager::AnimCallback_AnimInComplete() {
    // A toast dismissed while sliding in must not start a timer any more.
    if (m_ShowingToast && !m_IsHiding)
        StartRoutine(CountThenHide());
}

Routine ToastManager::CountThenHide() {
    auto count = static_cast<float>(m_ShowingToast->ProgressStart);
    const auto end = static_cast<float>(m_ShowingToast->ProgressEnd);
    // Counting from 20 to 50 in 1.5 seconds gives 20 a second. A toast without progress has 0 for
    // both ends, skips the loop and goes straight to the wait.
    const float speed = (end - count) / SecondsToAnimateBarFill;
    while (count < end) {
        // Capped, so that a long frame doesn't carry the bar past its end.
        count = std::min(end, count + speed * Time::Delta());
        ShowProgress(count);
        co_await NextFrame();
    }
    const Toast& shown = *m_ShowingToast;
    const bool asks = shown.ActionPositive || shown.ActionNegative || shown.ActionInfo;
    co_await Seconds(asks ? AnswerDelay : AnimOutDelay);
    DismissToast();
}

void ToastManager::DismissToast() {
    // The flag is set only if a toast is showing, as the first test ends the condition otherwise.
    // A second call during the slide out returns here and doesn't restart the tweens.
    if (!m_ShowingToast || std::exchange(m_IsHiding, true))
        return;
    // Or this toast's timer would dismiss the next.
    StopAllRoutines();
    // Presses during the slide out then do nothing, and the next toast's listeners don't join
    // these.
    for (BasicButton* button : {ActionButtonPositive.Get(), ActionButtonNegative.Get(), ActionButtonInfo.Get()})
        if (button)
            button->OnClickedEvent().Listeners.Clear();
    for (TweenAnimation* tweens : GetComponentsInChildren<TweenAnimation>()) {
        // The toast may still be sliding in, and the two sets of tweens would pull against each
        // other.
        tweens->Pause("Show");
        tweens->Restart("Hide");
    }
}

bool ToastManager::IsAsking() const {
    return m_ShowingToast && !m_IsHiding &&
           (m_ShowingToast->ActionPositive || m_ShowingToast->ActionNegative || m_ShowingToast->ActionInfo);
}

void ToastManager::DismissToastGroup(std::string_view groupId) {
    // The showing toast slides out as usual. Waiting ones are dropped without running their
    // actions.
    if (m_ShowingToast && m_ShowingToast->GroupId == groupId)
        DismissToast();
    m_PendingToasts.remove_if([&](const Toast& toast) { return toast.GroupId == groupId; });
}

void ToastManager::AnimCallback_OnHideAnimComplete() {
    // Reset together with the toast: left set, it would make DismissToast ignore the next one.
    m_IsHiding = false;
    m_ShowingToast.reset();
    if (ToastRootCanvas)
        ToastRootCanvas->SetEnabled(false);
}

void ToastManager::Validate(Lint& lint) const {
    const auto require = [&](std::string_view id, std::string_view handler) {
        const auto reports = [&](const TweenAnimation* tweens) { return tweens->Calls(id, handler); };
        if (std::ranges::none_of(GetComponentsInChildren<TweenAnimation>(), reports))
            lint.Error(*this, fmt::format("no '{}' tween calls {}", id, handler));
    };
    // Without this call the timer of a toast never starts.
    require("Show", "AnimCallback_AnimInComplete");
    // Without this one m_ShowingToast is never emptied, and the queue stands still.
    require("Hide", "AnimCallback_OnHideAnimComplete");
}

} // namespace Stonefray
