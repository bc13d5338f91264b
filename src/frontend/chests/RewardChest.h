#pragma once

// The main screen's reward chest, which opens for enough mana blocks once its time has come, and the free gift button.

#include "engine/core/Component.h"

namespace Stonefray {

class ChestRewardPopup;
class Label;
class StonefrayUser;

/// Fills with the mana blocks that matches pay, and opens when it holds enough and its lock has run out.
class RewardChestComponent : public Component {
public:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void UI_Open();

    /// Whether it holds enough blocks and its time has come.
    static bool IsReady();

private:
    void PopulateUI();

    Ref<Label> m_RequiredToOpenCounterText, m_TimeRemainingText;
    Ref<GameObject> m_ReadyToOpenRoot, m_NotReadyToOpenRoot, m_TimeLockedStateRoot, m_UnlockingStateRoot;
    float m_RefreshDelay = 1;

    DESCRIBE(RewardChestComponent, Component, m_RequiredToOpenCounterText, m_TimeRemainingText, m_ReadyToOpenRoot,
             m_NotReadyToOpenRoot, m_TimeLockedStateRoot, m_UnlockingStateRoot, UI_Open);
};

/// A free chest on a timer. Deprecated: no free chest is ever granted, so it only shows its locked state.
class FreeGiftChestButton : public Component {
public:
    void Start() override;
    void Update() override;

    void UI_OnPressed();

private:
    void Refresh();

    Ref<GameObject> m_LockedStateObject, m_UnlockedStateObject;
    Ref<Label> m_UnlockInTimeText;
    Ref<ChestRewardPopup> m_ChestRewardPopup;
    float m_RefreshTimer = 0;

    DESCRIBE(FreeGiftChestButton, Component, m_LockedStateObject, m_UnlockedStateObject, m_UnlockInTimeText,
             UI_OnPressed);
};

} // namespace Stonefray
