#pragma once

// Tells the player of a new level once, from the hub, so that what the level opens opens before their eyes.

#include "frontend/hub/ForcedPopups.h"

namespace Stonefray {

class MenuScreen;
class StonefrayUser;

/// Shows the level-up popup when the player's level is above the one last announced on this device. The last
/// announced level is kept per account; an account met here for the first time has its level noted unannounced.
class ShowLevelUpPopup : public ForcedPopup {
public:
    static constexpr std::string_view PopupName = "PlayerLevelUpPopup";

    bool ShouldShow() override;
    void Show(Callback<> onComplete) override;
    void OnDestroy() override;

    /// The level last announced to this account on this device, or none if it has not been met here.
    static std::optional<int> AnnouncedLevel(std::string_view playerId);
    /// The player's level as far as it has been announced: their level itself for an account not met here yet.
    static int LevelAnnouncedTo(const StonefrayUser& user);

private:
    void OnPopupGone();

    Callback<> m_onComplete;
    Ref<MenuScreen> m_popup;

    DESCRIBE(ShowLevelUpPopup, ForcedPopup);
};

} // namespace Stonefray
