#pragma once

#include "engine/core/GameObject.h"
#include "ui/binding/DataSource.h"

#include <list>

namespace Stonefray {

class BasicButton;
class Canvas;
class Label;
class ProgressBarFill;

struct ToastDataSource : DataSource<ToastDataSource> {
    DataValue<std::string> Text;
    DataValue<Ref<Stonefray::Sprite>> Sprite;
    DataValue<bool> ShowAvatar;
    DataValue<int> AvatarId, AvatarBorderId;

    DESCRIBE(ToastDataSource, IDataSource, Text, Sprite, ShowAvatar, AvatarId, AvatarBorderId);
};

/// Slides short notices in over whatever is showing: one at a time, in order, and never over the loading screen.
class ToastManager : public Component {
public:
    struct ToastAction {
        /// A term.
        std::string ActionText;
        Callback<> Action;
    };

    struct Toast {
        /// The bar counts from `start` to `end`, and is full at `total`.
        Toast& AddProgress(int start, int end, int total);
        Toast& AddPositiveAction(std::string text, Callback<> action);
        Toast& AddNegativeAction(std::string text, Callback<> action);
        /// There is no room for this beside the other two.
        Toast& AddInfoAction(std::string text, Callback<> action);

        std::string Text;
        Ref<Sprite> Icon;
        bool ShowAvatar = false;
        int AvatarId = 0;
        int AvatarBorderId = 0;
        std::optional<ToastAction> ActionPositive, ActionNegative, ActionInfo;
        bool ShowProgress = false;
        int ProgressStart = 0, ProgressEnd = 0, ProgressTotal = 0;
        std::string GroupId;
    };

    /// Never none.
    static ToastManager* Instance();

    void Awake() override;
    void Update() override;
    void Validate(Lint& lint) const override;

    /// Gives the waiting toast, to be added to in this frame. None if one of the same group is showing or waiting.
    Toast* AddToastWithAvatar(std::string message, int avatarId, int avatarBorderId,
                              std::optional<std::string> groupId = std::nullopt);
    void DismissToastGroup(std::string_view groupId);
    void DismissToast();
    /// Whether a toast with buttons is on screen and not yet on its way out.
    bool IsAsking() const;

    void AnimCallback_AnimInComplete();
    void AnimCallback_OnHideAnimComplete();

private:
    void Show(Toast toast);
    void SetUpButton(BasicButton* button, const std::optional<ToastAction>& action);
    void ShowProgress(float count);
    Routine CountThenHide();

    Ref<Canvas> ToastRootCanvas;
    Ref<BasicButton> ActionButtonPositive, ActionButtonNegative, ActionButtonInfo;
    Ref<GameObject> ProgressBarRoot;
    Ref<ProgressBarFill> ProgressBar;
    Ref<Label> ProgressText;
    float AnimOutDelay = 4;
    /// A toast that asks something (accept or decline a friend, a challenge) stays longer: gone after four seconds,
    /// it went as the player reached for its button, and the tap fell on the screen beneath.
    float AnswerDelay = 15;
    float SecondsToAnimateBarFill = 1.5f;

    std::list<Toast> m_PendingToasts;
    std::optional<Toast> m_ShowingToast;
    bool m_IsHiding = false;

    DESCRIBE(ToastManager, Component, ToastRootCanvas, ActionButtonPositive, ActionButtonNegative, ActionButtonInfo,
             ProgressBarRoot, ProgressBar, ProgressText, AnimOutDelay, AnswerDelay, SecondsToAnimateBarFill,
             DismissToast, AnimCallback_AnimInComplete, AnimCallback_OnHideAnimComplete);
};

} // namespace Stonefray
