#pragma once

#include "engine/core/Component.h"
#include "net/MatchMaking.h"
#include "ui/screens/MenuScreen.h"

namespace Stonefray {

class SoundCue;

/// Stands behind a battle button: searches under the loading screen, joins the match and goes to the battle.
class MatchJoiner : public Component {
public:
    MatchMaking::GameMode GameMode = MatchMaking::GameMode::arena;
    /// 0 for none.
    int ForcedArenaId = 0;
    /// The screen to show after the match; may be empty.
    std::string ReturnToScreenId;
    /// A screen to remind the player of chests waiting to be opened. Joining a match does not show it.
    Ref<MenuScreen> OpenChestReminder;

    /// Until a new player has been through the first battles, every search is for a tutorial.
    static bool ForceTutorialGameMode();
    /// How many of the local player's chest slots hold the tutorial's chest. Joining a match does not ask.
    int NumLockedTutorialChests() const;

    void OnApplicationPause(bool paused) override;

    void UI_StartMatch() { FindOpponent(GameMode); }
    void FindOpponent(MatchMaking::GameMode gameMode);

private:
    void ConnectToMatch(const std::shared_ptr<MatchInstance>& match);
    void OnConnectionError();

    Ref<SoundCue> m_FoundSound;

    DESCRIBE(MatchJoiner, Component, GameMode, ForcedArenaId, ReturnToScreenId, OpenChestReminder, m_FoundSound,
             UI_StartMatch, FindOpponent, NumLockedTutorialChests);
};

} // namespace Stonefray
