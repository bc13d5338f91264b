#pragma once

// What the hub's tutorials wait for and start on: a button's click, a screen's arrival, a chest in a slot.

#include "tutorial/Tutorial.h"

namespace Stonefray {

class Button;
class MenuScreen;

/// Advances its tutorial when a button is clicked. With `ByTarget` the button is the one of the `TutorialTarget`
/// named `TargetName` under `m_parent`.
class WaitForButtonClick : public TutorialStep {
public:
    Ref<Button> TargetButton;
    bool ForceImmediate = false;
    bool ByTarget = false;
    Ref<GameObject> m_parent;
    std::string TargetName;

    void PerformStep() override;
    void DestroyStep() override;
    void OnButtonClicked();

private:
    void GetTarget();

    Ref<Button> m_armed;

    DESCRIBE(WaitForButtonClick, TutorialStep, TargetButton, ForceImmediate, ByTarget, m_parent, TargetName);
};

/// Advances its tutorial when a screen has finished animating in, so that what follows sees it in its place.
class WaitForPopupTween : public TutorialStep {
public:
    Ref<MenuScreen> Target;

    void PerformStep() override;
    void DestroyStep() override;
    void OnTargetTweenComplete();

private:
    Ref<MenuScreen> m_armed;

    DESCRIBE(WaitForPopupTween, TutorialStep, Target);
};

/// Holds when a slot holds that chest; with `ChestId` -1, when it holds any.
class ChestInSlotcondition : public TutorialCondition {
public:
    int ChestSlot = 0;
    int ChestId = -1;

    bool IsSatisfiedRaw() const override;

    DESCRIBE(ChestInSlotcondition, TutorialCondition, ChestSlot, ChestId);
};

/// Holds when a slot is in that state; with `ChestSlot` -1, when any slot is.
class ChestStateCondition : public TutorialCondition {
public:
    enum class SlotState { Empty, Locked, Unlocking, ReadyToOpen };
    DESCRIBE_NESTED_ENUM(SlotState, Empty, Locked, Unlocking, ReadyToOpen);

    int ChestSlot = 0;
    SlotState State = SlotState::Unlocking;

    bool IsSatisfiedRaw() const override;

    DESCRIBE(ChestStateCondition, TutorialCondition, ChestSlot, State);
};

/// Holds when that screen is the top one of the main frame.
class ScreenShowingCondition : public TutorialCondition {
public:
    std::string ScreenId;

    bool IsSatisfiedRaw() const override;

    DESCRIBE(ScreenShowingCondition, TutorialCondition, ScreenId);
};

/// Holds when at least that many cards of the first deck can be upgraded now.
class CanLevelUpDeckCardCondition : public TutorialCondition {
public:
    int NumUpgradesAvailable = 1;
    bool IncludeBlocksInCount = false;

    bool IsSatisfiedRaw() const override;

    DESCRIBE(CanLevelUpDeckCardCondition, TutorialCondition, NumUpgradesAvailable, IncludeBlocksInCount);
};

} // namespace Stonefray
