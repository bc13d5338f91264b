/*
 * Chooses what follows the login: the forced tutorial match while it is not recorded as complete,
 * else the match the user was in, else the front end. Finding or joining a match can fail, and
 * both failures fall back to the front end. On the match paths Complete() runs before the scene
 * change begins, but on the direct path to the front end it waits until that scene has loaded.
 */
#include "backend/startup/LoginJobs.h"

#include "backend/wrappers/Game.h"
#include "data/GlobalConfig.h"
#include "data/constants/Scenes.h"
#include "data/profile/StonefrayUser.h"
#include "data/tables/GameMode.h"
#include "foundation/LogFile.h"
#include "net/MatchInstance.h"
#include "net/MatchMaking.h"
#include "net/RealTimeConnectionManager.h"
#include "services/ITutorialRecord.h"
#include "ui/screens/LoadingScreen.h"

namespace Stonefray {

namespace {

constexpr char ForcedTutorialId[] = "force_tutorial_game_0";

// Clears the stored match if its mode is no longer in the config or forbids rejoining. Begin then
// finds no current match and goes to the front end.
void ForgetMatchThatCannotBeRejoined(StonefrayUser& user) {
    if (!user.CurrentMatch)
        return;
    const std::string modeName = user.CurrentMatch->m_data.m_gameMode;
    if (const auto mode = GlobalConfig::Instance()->GetGameMode(modeName); !mode || mode->Game().disable_rejoin) {
        LogFile::MsgFormat("Trying to resume {0}, aborting...", modeName);
        user.ClearCurrentMatch();
    }
}

} // namespace

void LoadingJob_Scene::Begin() {
    SetStateText(LoadingScreenText::Text_Loading);
    // With no tutorial record registered the tutorial is passed over, as if it were complete.
    if (ITutorialRecord* tutorials = ITutorialRecord::Current; tutorials && !tutorials->IsComplete(ForcedTutorialId)) {
        LogFile::Msg("Starting forced tutorial game");
        // At once, so that a match that cannot be joined does not trap the player at every start.
        tutorials->SetComplete(ForcedTutorialId, true);
        return FindTutorialMatch();
    }

    StonefrayUser& user = StonefrayUser::GetLocalUser();
    ForgetMatchThatCannotBeRejoined(user);
    if (user.CurrentMatch) {
        LogFile::Msg("Rejoining match on login");
        auto match = std::make_shared<MatchInstance>(user.CurrentMatch);
        match->Rejoined = true;
        return Join(match, "Failed to rejoin match on login, returning to frontend");
    }
    LogFile::Msg("Loading frontend after login");
    // The notice is taken before the load starts but shown only after Complete(), over the loaded
    // front end.
    LoadFrontEnd({this, [this, voided = BackendWrapper::Game::TakeVoidedMatchNotice()] {
                      Complete();
                      if (voided)
                          BackendWrapper::Game::ShowMatchVoided();
                  }});
}

void LoadingJob_Scene::FindTutorialMatch() {
    const auto onFound = [this](const std::shared_ptr<MatchInstance>& match) {
        match->ReturnToScreenId = "ArenaSelectPopup";
        Join(match, "Failed to join forced tutorial game match, return to frontend");
    };
    const auto onFailure = [this](MatchMaking::ErrorCode error) {
        LogFile::MsgFormat("Failed to join forced tutorial game match: {0}. Return to frontend", EnumName(error));
        Complete();
        LoadFrontEnd();
    };
    MatchMaking::Instance().FindMatch(0, "tutorial", {}, {this, onFound}, {this, onFailure});
}

// `failureLine` is kept as a bare pointer until the join is answered, so pass a string literal or
// something that lives as long. The match is held by the callback itself.
void LoadingJob_Scene::Join(const std::shared_ptr<MatchInstance>& match, const char* failureLine) {
    const auto onJoined = [this, match, failureLine](bool joined) {
        Complete();
        if (joined)
            return RealTimeConnectionManager::Instance().TransitionToGameplayScene(match);
        LogFile::Msg(failureLine);
        LoadFrontEnd();
    };
    RealTimeConnectionManager::Instance().JoinMatch(*match, {this, onJoined});
}

void LoadingJob_Scene::LoadFrontEnd(Callback<> onLoaded) {
    LoadingScreen::Instance()->TransitionToScene(
        Constants::FrontEndSceneName, LoadingScreen::TransitionOptions::AutoTransitionOut, std::move(onLoaded));
}

} // namespace Stonefray
