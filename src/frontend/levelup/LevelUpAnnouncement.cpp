/*
 * Decides when a level-up popup is due by comparing the player's level with the one stored in the
 * preferences under their id. Showing it stores the new level, opens the screen and holds the
 * caller's callback until the screen has animated out. That held callback also marks the popup as
 * busy.
 */
#include "frontend/levelup/LevelUpAnnouncement.h"

#include "data/profile/StonefrayUser.h"
#include "engine/core/Preferences.h"
#include "frontend/rewards/RewardSequencer.h"
#include "ui/screens/MenuScreen.h"
#include "ui/screens/ScreenRegistry.h"

namespace Stonefray {
namespace {

std::string AnnouncedLevelKey(std::string_view playerId) {
    return "LevelAnnounced_" + std::string(playerId);
}

void NoteAnnounced(const StonefrayUser& user) {
    Preferences::SetInt(AnnouncedLevelKey(user.PlayerId), user.RawLevel());
}

} // namespace

std::optional<int> ShowLevelUpPopup::AnnouncedLevel(std::string_view playerId) {
    const std::string key = AnnouncedLevelKey(playerId);
    if (!Preferences::HasKey(key))
        return std::nullopt;
    return Preferences::GetInt(key);
}

int ShowLevelUpPopup::LevelAnnouncedTo(const StonefrayUser& user) {
    const std::optional<int> announced = user.PlayerId.empty() ? std::nullopt : AnnouncedLevel(user.PlayerId);
    // The stored level may be above the profile's: with 12 stored and a level of 10, the result is
    // 10.
    return announced ? std::min(*announced, user.RawLevel()) : user.RawLevel();
}

bool ShowLevelUpPopup::ShouldShow() {
    const StonefrayUser& user = StonefrayUser::GetLocalUser();
    if (user.PlayerId.empty() || m_onComplete)
        return false;
    const std::optional<int> announced = AnnouncedLevel(user.PlayerId);
    if (!announced) {
        NoteAnnounced(user);
        return false;
    }
    if (user.RawLevel() <= *announced)
        return false;
    // The experience of the match that brought the level lands in the top bar first.
    return !PlayerRewardSequencer::HasInstance() || !PlayerRewardSequencer::Instance().Playing();
}

void ShowLevelUpPopup::Show(Callback<> onComplete) {
    // Noted before the screen is looked up. Were it missing and the level not noted, the popup
    // list would pick this popup again and again.
    NoteAnnounced(StonefrayUser::GetLocalUser());
    const ScreenRegistry* registry = ScreenRegistry::Instance();
    MenuScreen* popup = registry ? registry->GetScreen(PopupName) : nullptr;
    if (!popup)
        return onComplete();
    m_onComplete = std::move(onComplete);
    m_popup = popup;
    // Removing first keeps a single subscription on the screen.
    popup->OnAnimateOutCompleted.RemoveAll(this);
    popup->OnAnimateOutCompleted.Add(this, &ShowLevelUpPopup::OnPopupGone);
    popup->UI_Show();
}

void ShowLevelUpPopup::OnDestroy() {
    if (m_popup)
        m_popup->OnAnimateOutCompleted.RemoveAll(this);
}

void ShowLevelUpPopup::OnPopupGone() {
    if (m_popup)
        m_popup->OnAnimateOutCompleted.RemoveAll(this);
    m_popup = nullptr;
    // The member is emptied before the call, so code run by the callback no longer finds this
    // popup busy.
    std::exchange(m_onComplete, {})();
}

} // namespace Stonefray
