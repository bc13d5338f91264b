#pragma once

// What opens only once the player reaches a level.

#include "backend/startup/RemoteConfigManager.h"
#include "ui/screens/MenuScreen.h"

namespace Stonefray {

class Image;
class MenuScreen;
class NotificationIcon;
class SoundCue;
class StonefrayUser;

/// A building of the hub: locked, with its level and a tooltip, below the level that the remote configuration names;
/// open above it. Reaching the level plays the unlock once the level-up popup has closed and the building's screen is
/// on top again.
class BuildingUnlock : public Component {
public:
    static constexpr std::string_view PlayerLevelUpPopupName = "PlayerLevelUpPopup";

    void Awake() override;
    /// A building in a scene's first frame may wake before the screens are registered; it looks again here.
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void RefreshState();
    void Unlocked();
    void Locked();
    void DoUnlockAnim();
    /// The end of the unlock animation.
    void UnlockComplete();
    void OnLevelUpScreenDismissed();

    bool IsUnlocked() const { return m_isUnlocked; }
    bool ShouldUnlock() const { return m_shouldUnlock; }
    int UnlockAtLevel() const { return m_unlockAtLevel; }

private:
    void SetInteractable(bool interactable);
    void WatchLevelUpPopup();

    RemoteConfigManager::Value UnlockLevelValue = RemoteConfigManager::Value::mine_unlock_level;
    Ref<Image> m_buttonImage;
    Ref<GameObject> m_unlockParticles, m_completeParticles;
    Ref<NotificationIcon> m_notificationIcon;
    Ref<GameObject> m_lockedLabel;
    Ref<SoundCue> m_unlockedSound;
    Ref<GameObject> LabelText;
    Ref<GameObject> TooltipButton;

    bool m_shouldUnlock = false;
    bool m_isUnlocked = false;
    int m_unlockAtLevel = -1;
    std::string m_parentScreenId;
    Ref<MenuScreen> m_levelUpPopup;

    DESCRIBE(BuildingUnlock, Component, UnlockLevelValue, m_buttonImage, m_unlockParticles, m_completeParticles,
             m_notificationIcon, m_lockedLabel, m_unlockedSound, LabelText, TooltipButton, RefreshState, DoUnlockAnim,
             UnlockComplete, OnLevelUpScreenDismissed);
};

/// Hides its own object below a fixed level, and shows it again when the player reaches it.
class ButtonUnlock : public Component {
public:
    void Awake() override;
    void OnDestroy() override;

    void RefreshState(const StonefrayUser& forUser);
    void OnBankChanged(StonefrayUser& user) { RefreshState(user); }

private:
    int UnlockAtLevel = 0;

    DESCRIBE(ButtonUnlock, Component, UnlockAtLevel);
};

/// Shows an object only from a level on, a fixed one or the remote configuration's.
class EnableByPlayerLevel : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    void Refresh();
    bool ShouldBeEnabled() const;

private:
    Ref<GameObject> TargetObject;
    bool UseRemoteConfigForValue = false;
    RemoteConfigManager::Value RemoteConfigValue = RemoteConfigManager::Value::mine_unlock_level;
    int ExplicitValue = 0;

    DESCRIBE(EnableByPlayerLevel, Component, TargetObject, UseRemoteConfigForValue, RemoteConfigValue, ExplicitValue,
             Refresh);
};

} // namespace Stonefray
