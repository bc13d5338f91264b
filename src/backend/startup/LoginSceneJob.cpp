#include "backend/startup/LoginJobs.h"

#include "data/GlobalConfig.h"
#include "data/profile/StonefrayUser.h"
#include "foundation/LogFile.h"
#include "net/MatchDetails.h"
#include "ui/screens/LoadingScreen.h"

namespace Stonefray {

namespace {

void ForgetMatchThatCannotBeRejoined(StonefrayUser& user) {
    if (!user.CurrentMatch)
        return;
    const std::string modeName = user.CurrentMatch->m_data.m_gameMode;
    if (const auto mode = GlobalConfig::Instance()->GetGameMode(modeName); mode && mode->Game().disable_rejoin) {
        LogFile::MsgFormat("Trying to resume {0}, aborting...", modeName);
        user.ClearCurrentMatch();
    }
}

} // namespace

void LoadingJob_Scene::Begin() {
    SetStateText(LoadingScreenText::Text_Loading);
    ForgetMatchThatCannotBeRejoined(StonefrayUser::GetLocalUser());
    LogFile::Msg("Loading frontend after login");
    LoadFrontEnd({this, [this] { Complete(); }});
}

void LoadingJob_Scene::LoadFrontEnd(Callback<> onLoaded) {
    LoadingScreen::Instance()->TransitionToScene(
        Constants::FrontEndSceneName, LoadingScreen::TransitionOptions::AutoTransitionOut, std::move(onLoaded));
}

} // namespace Stonefray
