/*
 * Sends a new player's milestones to AppServices: login, consent, loading steps and the start of
 * matches. The first login and the loading steps look for a preference key, send, and then write
 * the key, which stops later calls. Consent and matches keep no such mark, and matches go out
 * without the Firebase check that guards the rest.
 */
#include "services/OnboardingTracker.h"

#include "data/profile/StonefrayUser.h"
#include "engine/core/Preferences.h"
#include "engine/core/Scenes.h"
#include "engine/core/Text.h"
#include "services/FirebaseManager.h"

namespace Stonefray {

namespace {

void LogIfReady(std::string_view name, const EventParameters& parameters = {}) {
    // An event that comes before Firebase is initialised is dropped, not queued.
    if (FirebaseManager::Initialised())
        AppServices::Instance().LogEvent(name, parameters);
}

} // namespace

OnboardingTracker& OnboardingTracker::Instance() {
    Ref<OnboardingTracker>& instance = EngineLocal<Ref<OnboardingTracker>>();
    if (!instance) {
        OnboardingTracker* found = Scenes::Find<OnboardingTracker>();
        if (!found) {
            GameObject* object = GameObject::Create("Onboarding Tracker");
            Scenes::MakePersistent(*object);
            found = object->AddComponent<OnboardingTracker>();
        }
        instance = found;
    }
    return *instance;
}

void OnboardingTracker::OnAuthSuccess(std::string_view type) {
    if (HasPriorLogin())
        return;
    LogIfReady("first_login", {{"login_type", std::string(type)}});
    SetHasPriorLogin();
}

void OnboardingTracker::OnFoundMatch(bool arena, bool vsAI) {
    const EventParameters parameters{{"vs_ai", vsAI ? 1 : 0}};
    AppServices::Instance().LogEvent("game_begin", parameters);
    // The total must still be 0 here, so this has to be called before the profile counts the new
    // match.
    if (arena && StonefrayUser::GetLocalUser().TotalGameCount() == 0)
        AppServices::Instance().LogEvent("first_game_begin", parameters);
}

void OnboardingTracker::OnGDPRAccepted() {
    LogIfReady("gpdr_accepted");
}

void OnboardingTracker::OnLoadingStep(std::string_view stepName, bool complete) {
    // One string serves as event name and preference key. A step "Assets" gives
    // "load_assets_begin" and, when complete, "load_assets_end", each marked separately.
    const std::string name = "load_" + Text::ToLower(stepName) + (complete ? "_end" : "_begin");
    if (Preferences::HasKey(name))
        return;
    LogIfReady(name);
    Preferences::SetInt(name, 1);
}

bool OnboardingTracker::HasPriorLogin() {
    return Preferences::HasKey(UserPref_PriorLogin);
}

void OnboardingTracker::SetHasPriorLogin() {
    Preferences::SetInt(UserPref_PriorLogin, 1);
}

} // namespace Stonefray
