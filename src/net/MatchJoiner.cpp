/*
 * Takes a press of the battle button through two asynchronous steps: a search in MatchMaking, then
 * a join through RealTimeConnectionManager. The match that the search yields is passed from step
 * to step, and success ends in the change to the battle scene. A failure of either step ends in
 * the same error handler, which undoes the loading screen put up at the start.
 */
#include "net/MatchJoiner.h"

#include "audio/SoundCue.h"
#include "data/constants/Items.h"
#include "data/profile/StonefrayUser.h"
#include "foundation/LogFile.h"
#include "net/MatchInstance.h"
#include "net/RealTimeConnectionManager.h"
#include "services/ITutorialRecord.h"
#include "services/OnboardingTracker.h"
#include "ui/screens/LoadingScreen.h"
#include "ui/screens/MainFrameController.h"

namespace Stonefray {

// Finishing either of the two tutorials ends the forcing, as both must be incomplete for it.
// Without a tutorial record nothing is forced.
bool MatchJoiner::ForceTutorialGameMode() {
    const ITutorialRecord* tutorials = ITutorialRecord::Current;
    return tutorials && !tutorials->IsComplete("game_tutorial_0_combined") && !tutorials->IsComplete("game_tutorial_2");
}

int MatchJoiner::NumLockedTutorialChests() const {
    const StonefrayUser& user = StonefrayUser::GetLocalUser();
    int count = 0;
    for (int slot = 0; slot < Constants::NumChestSlots; ++slot)
        if (user.GetChestIdInSlot(slot) == Constants::TutorialChestId)
            ++count;
    return count;
}

void MatchJoiner::OnApplicationPause(bool paused) {
    if (!paused)
        return;
    // Cancelling calls neither callback, so the loading screen has to be dismissed here. Coming
    // back does not resume the search.
    LogFile::Msg("Pause app while matchmaking, abandon search");
    MatchMaking::Instance().CancelMatchMaking();
    LoadingScreen::Instance()->Dismiss();
}

void MatchJoiner::FindOpponent(MatchMaking::GameMode gameMode) {
    LoadingScreen::Instance()->ShowFindingOpponentScreen();
    if (ForceTutorialGameMode()) {
        LogFile::Msg("Forcing Tutorial Mode...");
        gameMode = MatchMaking::GameMode::tutorial;
    }
    const std::string modeName(EnumName(gameMode));
    LogFile::Msg("Searching in game mode " + modeName);
    // Captures the mode after any forcing, so a forced tutorial is not reported as an arena match.
    const auto onFound = [this, gameMode](const std::shared_ptr<MatchInstance>& match) {
        OnboardingTracker::Instance().OnFoundMatch(gameMode == MatchMaking::GameMode::arena, match->Details->IsVsAI());
        PlaySound(m_FoundSound);
        match->ReturnToScreenId = ReturnToScreenId;
        ConnectToMatch(match);
    };
    MatchMaking::Instance().FindMatch(ForcedArenaId, modeName, {}, {this, onFound},
                                      {this, [this](MatchMaking::ErrorCode) { OnConnectionError(); }});
}

void MatchJoiner::ConnectToMatch(const std::shared_ptr<MatchInstance>& match) {
    LogFile::Msg("Connecting to match: " + match->Details->m_matchId);
    // Holding the match here keeps it alive until the join is answered.
    const auto onJoined = [this, match](bool joined) {
        if (joined)
            RealTimeConnectionManager::Instance().TransitionToGameplayScene(match);
        else
            OnConnectionError();
    };
    RealTimeConnectionManager::Instance().JoinMatch(*match, {this, onJoined});
}

void MatchJoiner::OnConnectionError() {
    LogFile::Msg("OnConnectionError");
    // A failed search also ends here, perhaps before there is a connection manager to close.
    if (RealTimeConnectionManager::HasInstance())
        RealTimeConnectionManager::Instance().CloseConnections("OnStartMatchFailure()");
    LoadingScreen::Instance()->Dismiss();
    if (MainFrameController* frame = MainFrameController::Instance())
        frame->ShowErrorPopup("Failed to join match");
}

} // namespace Stonefray
