/*
 * Opens parts of the hub according to the player's level. BuildingUnlock has two steps: closing
 * the level-up popup marks the unlock as due, and Update plays it once the building's own screen
 * is showing. UnlockComplete then ends the sequence. ButtonUnlock and EnableByPlayerLevel have no
 * such ceremony and simply compare the level again whenever the user's data changes.
 */
#include "frontend/profile/FeatureGates.h"

#include "audio/ISound.h"
#include "audio/SoundCue.h"
#include "backend/core/Backend.h"
#include "battle/view/camera/Shake.h"
#include "data/profile/StonefrayUser.h"
#include "engine/animation/Tweens.h"
#include "engine/ui/Button.h"
#include "foundation/SceneObjects.h"
#include "frontend/levelup/LevelUpAnnouncement.h"
#include "frontend/profile/NotificationIcons.h"
#include "ui/screens/MainFrameController.h"
#include "ui/screens/MenuScreen.h"
#include "ui/screens/ScreenRegistry.h"

namespace Stonefray {
namespace {

int RawLevel() {
    return StonefrayUser::GetLocalUser().RawLevel();
}

// Takes references that may be unset, so a building can leave out any of its optional objects.
void SetActive(const Ref<GameObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}

MenuScreen* LevelUpPopup() {
    const ScreenRegistry* registry = ScreenRegistry::Instance();
    return registry ? registry->GetScreen(BuildingUnlock::PlayerLevelUpPopupName) : nullptr;
}

} // namespace

void BuildingUnlock::Awake() {
    IsDeprecated(*this);
    // The threshold has to be read before RefreshState, which compares against it; its initial -1
    // would open the building to everyone.
    m_unlockAtLevel = RemoteConfigManager::GetIntValue(UnlockLevelValue);
    if (const MenuScreen* screen = GetComponentInParent<MenuScreen>(Search::IncludeInactive))
        m_parentScreenId = screen->ScreenId();
    WatchLevelUpPopup();
    Backend::OnLoginComplete.Add(this, [this] { RefreshState(); });
    RefreshState();
}

void BuildingUnlock::Start() {
    WatchLevelUpPopup();
}

// Called from both Awake and Start. The early return keeps the second call from subscribing twice,
// which would run the dismissal handler twice for each closing.
void BuildingUnlock::WatchLevelUpPopup() {
    if (m_levelUpPopup)
        return;
    m_levelUpPopup = LevelUpPopup();
    if (m_levelUpPopup)
        m_levelUpPopup->OnAnimateOutCompleted.Add(this, [this] { OnLevelUpScreenDismissed(); });
}

void BuildingUnlock::OnDestroy() {
    Backend::OnLoginComplete.RemoveAll(this);
    if (m_levelUpPopup)
        m_levelUpPopup->OnAnimateOutCompleted.RemoveAll(this);
}

void BuildingUnlock::Update() {
    const MainFrameController* frame = MainFrameController::Instance();
    // m_shouldUnlock stays set until UnlockComplete, so this condition can hold for many frames;
    // DoUnlockAnim itself makes sure that the animation starts only once.
    if (m_shouldUnlock && frame && frame->IsScreenShowing(m_parentScreenId))
        DoUnlockAnim();
}

void BuildingUnlock::RefreshState() {
    m_shouldUnlock = false;
    // A level that has not been announced yet opens the building when its popup closes, with the animation.
    m_isUnlocked = ShowLevelUpPopup::LevelAnnouncedTo(StonefrayUser::GetLocalUser()) >= m_unlockAtLevel;
    m_isUnlocked ? Unlocked() : Locked();
}

void BuildingUnlock::SetInteractable(bool interactable) {
    if (Button* button = GetComponent<Button>())
        button->SetInteractable(interactable);
}

// The finished open state, without any animation. Both particle objects are switched off, so it
// also tidies up after an earlier unlock.
void BuildingUnlock::Unlocked() {
    SetInteractable(true);
    SetActive(TooltipButton, false);
    SetActive(m_lockedLabel, false);
    SetActive(m_unlockParticles, false);
    SetActive(m_completeParticles, false);
    SetActive(LabelText, true);
    if (m_notificationIcon)
        m_notificationIcon->SetShow(true);
}

void BuildingUnlock::Locked() {
    SetInteractable(false);
    SetActive(TooltipButton, true);
    SetActive(m_lockedLabel, true);
    SetActive(m_unlockParticles, false);
    SetActive(m_completeParticles, false);
    SetActive(LabelText, false);
    if (m_notificationIcon)
        m_notificationIcon->SetShow(false);
}

void BuildingUnlock::OnLevelUpScreenDismissed() {
    if (!m_isUnlocked && RawLevel() >= m_unlockAtLevel)
        m_shouldUnlock = true;
}

// Does not go through Unlocked, which would hide the label before it animates out and switch off
// the particles. The tooltip button stays until UnlockComplete.
void BuildingUnlock::DoUnlockAnim() {
    if (m_isUnlocked)
        return;
    if (Shake* shake = GetComponent<Shake>())
        shake->Begin(true, -1);
    if (m_lockedLabel)
        Tweens::Play(*m_lockedLabel, "AnimateOut");
    SetActive(m_unlockParticles, true);
    PlaySound(m_unlockedSound.Get(), Owner().Position());
    if (m_notificationIcon)
        m_notificationIcon->SetShow(true);
    SetActive(LabelText, true);
    SetInteractable(true);
    // From here on further calls return at once, and another closing of the level-up popup no
    // longer makes an unlock due.
    m_isUnlocked = true;
}

void BuildingUnlock::UnlockComplete() {
    SetInteractable(true);
    SetActive(TooltipButton, false);
    SetActive(m_completeParticles, true);
    m_shouldUnlock = false;
}

// Subscribes for the object's whole life and not just while it is enabled. RefreshState switches
// off this very object, and if that ended the subscription, nothing here would bring the button
// back.
void ButtonUnlock::Awake() {
    StonefrayUser& user = StonefrayUser::GetLocalUser();
    user.OnBankChanged.Add(this, &ButtonUnlock::OnBankChanged);
    user.OnDetailsChanged.Add(this, &ButtonUnlock::OnBankChanged);
    RefreshState(user);
}

void ButtonUnlock::OnDestroy() {
    StonefrayUser& user = StonefrayUser::GetLocalUser();
    user.OnBankChanged.RemoveAll(this);
    user.OnDetailsChanged.RemoveAll(this);
}

void ButtonUnlock::RefreshState(const StonefrayUser& forUser) {
    Owner().SetActive(forUser.RawLevel() >= UnlockAtLevel);
}

void EnableByPlayerLevel::OnEnable() {
    // Listens only while enabled, so TargetObject should not be the object that holds this
    // component: once hidden, it would miss the change that should show it again.
    StonefrayUser::GetLocalUser().OnDetailsChanged.Add(this, [this](StonefrayUser&) { Refresh(); });
    Refresh();
}

void EnableByPlayerLevel::OnDisable() {
    StonefrayUser::GetLocalUser().OnDetailsChanged.RemoveAll(this);
}

bool EnableByPlayerLevel::ShouldBeEnabled() const {
    // The remote value is read afresh at each check, so a changed configuration counts from the
    // next refresh on.
    const int threshold = UseRemoteConfigForValue ? RemoteConfigManager::GetIntValue(RemoteConfigValue) : ExplicitValue;
    return RawLevel() >= threshold;
}

void EnableByPlayerLevel::Refresh() {
    SetActive(TargetObject, ShouldBeEnabled());
}

} // namespace Stonefray
