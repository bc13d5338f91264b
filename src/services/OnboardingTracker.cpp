#include "services/OnboardingTracker.h"

#include "data/profile/StonefrayUser.h"
#include "engine/core/Preferences.h"
#include "engine/core/Text.h"
#include "services/FirebaseManager.h"

namespace Stonefray::OnboardingTracker {

namespace {

constexpr char UserPref_PriorLogin[] = "prior_login";

void LogIfReady(std::string_view name, const EventParameters& parameters = {}) {
    if (FirebaseManager::Initialised())
        AppServices::Instance().LogEvent(name, parameters);
}

void LogOnce(std::string_view marker, std::string_view name, const EventParameters& parameters = {}) {
    if (Preferences::HasKey(marker))
        return;
    LogIfReady(name, parameters);
    Preferences::SetInt(marker, 1);
}

} // namespace

void OnAuthSuccess(std::string_view type) {
    LogOnce(UserPref_PriorLogin, "first_login", {{"login_type", std::string(type)}});
}

void OnFoundMatch(std::string_view gameMode, bool vsAI) {
    const EventParameters parameters{{"vs_ai", vsAI ? 1 : 0}};
    AppServices::Instance().LogEvent("game_begin", parameters);
    if (gameMode == "arena" && StonefrayUser::GetLocalUser().TotalGameCount() == 0)
        AppServices::Instance().LogEvent("first_game_begin", parameters);
}

void OnGDPRAccepted() {
    LogIfReady("gpdr_accepted");
}

void OnLoadingStep(std::string_view stepName, bool complete) {
    const std::string name = "load_" + Text::ToLower(stepName) + (complete ? "_end" : "_begin");
    LogOnce(name, name);
}

} // namespace Stonefray::OnboardingTracker
