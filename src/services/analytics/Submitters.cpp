/*
 * Translates the game's events into the names and parameters sent to outside services. Currency,
 * card and forge events share one translation that ends in LogEvent, which Firebase and Facebook
 * each direct to their own service, while AppsFlyer sends tutorials and mined blocks through
 * Attribution. The Facebook and AppsFlyer components also start their service, once they have
 * claimed the persistent instance.
 */
#include "services/analytics/Submitters.h"

#include "engine/core/Application.h"
#include "foundation/PersistentInstance.h"
#include "platform/services/AppServices.h"
#include "platform/services/Attribution.h"
#include "platform/services/SocialNetwork.h"
#include "services/AttributionSystem.h"

namespace Stonefray::Analytics {

namespace {

EventParameters CurrencyParameters(const Events::currency_event& evt) {
    return {{"virtual_currency_name", evt.currency_type}, {"value", evt.quantity}};
}

// Beginning and completion go out under the same event name, so the suffix on the level tells them
// apart: "intro" becomes "intro_begin" or "intro_complete".
void TrackTutorial(std::string level) {
    Attribution::Instance().TrackRichEvent("af_tutorial_completion", {{"af_level", std::move(level)}});
}

} // namespace

void FunnelSubmitter::Submit(const Events::earn& evt) {
    LogEvent("earn_virtual_currency", CurrencyParameters(evt));
}

void FunnelSubmitter::Submit(const Events::spend& evt) {
    // A spend of zero is left out, while earnings are passed on whatever their amount.
    if (evt.quantity != 0)
        LogEvent("spend_virtual_currency", CurrencyParameters(evt));
}

void FunnelSubmitter::Submit(const Events::card_management& evt) {
    // The type completes the event name, so "upgrade" gives "card_upgrade". A missing card id goes
    // out as 0.
    LogEvent("card_" + evt.type.value_or(""), {{"card_id", evt.card_id.value_or(0)}});
}

void FunnelSubmitter::Submit(const Events::forge& evt) {
    // Other outcomes of a forging are not passed on.
    if (evt.type == "success")
        LogEvent("forge", {{"recipe_id", evt.recipe_id.value_or(0)}, {"count", evt.recipe_quantity.value_or(0)}});
}

void FirebaseAnalyticsService::LogEvent(const std::string& name, const EventParameters& parameters) {
    AppServices::Instance().LogEvent(name, parameters);
}

void FacebookAnalyticsService::Awake() {
    // Only the instance that wins the claim starts the network, and activation is left to the
    // callback handed to Init.
    if (ClaimPersistentInstance(*this))
        SocialNetwork::Instance().Init({this, [] { SocialNetwork::Instance().ActivateApp(); }});
}

void FacebookAnalyticsService::OnApplicationPause(bool paused) {
    // A resume can come before Init has finished. It is skipped then, as the callback from Awake
    // does the activation.
    if (!paused && SocialNetwork::Instance().IsInitialised())
        SocialNetwork::Instance().ActivateApp();
}

void FacebookAnalyticsService::LogEvent(const std::string& name, const EventParameters& parameters) {
    SocialNetwork::Instance().LogAppEvent(name, parameters);
}

void AppsFlyerAnalyticsService::Awake() {
    // A duplicate takes its whole object with it, not just this component. The claim itself waits
    // for Start.
    if (Instance())
        Destroy(&Owner());
}

void AppsFlyerAnalyticsService::Start() {
    const AttributionConfig* config = AttributionConfig::Load();
    // The config is tested first, so without one the claim is not even tried.
    if (!config || !ClaimPersistentInstance(*this))
        return;
    Attribution& attribution = Attribution::Instance();
    attribution.SetDeveloperKey(config->appKey);
    attribution.SetIsDebug(Application::IsDevelopmentBuild());
    attribution.SetAppId(config->androidAppId);
    attribution.Init(config->appKey, AttributionConfig::CallbackObjectName);
}

void AppsFlyerAnalyticsService::Submit(const Events::tutorial_begin& evt) {
    TrackTutorial(evt.tutorial_name + "_begin");
}

void AppsFlyerAnalyticsService::Submit(const Events::tutorial_complete& evt) {
    TrackTutorial(evt.tutorial_name + "_complete");
}

void AppsFlyerAnalyticsService::Submit(const Events::block_mined& evt) {
    Attribution::Instance().TrackRichEvent("af_level_achieved", {{"af_success", "block_mined"}});
}

} // namespace Stonefray::Analytics
