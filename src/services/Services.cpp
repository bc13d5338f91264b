/*
 * Connects the service layer to the engine in two stages. Registration makes the component types
 * known, installs the offer of an error report and attaches analytics to taps on the frame around
 * the screens. Starting opens the record of outside calls, fills in the analytics settings and
 * then initialises analytics.
 */
#include "services/Services.h"

#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Types.h"
#include "foundation/ReleaseAssert.h"
#include "platform/ServerAddress.h"
#include "platform/backend/Protocol.h"
#include "services/AttributionSystem.h"
#include "services/CloudMessagingManager.h"
#include "services/CrossPromo.h"
#include "services/DeepLinkHandler.h"
#include "services/ErrorReport.h"
#include "services/FileDownloader.h"
#include "services/FirebaseManager.h"
#include "services/HelpshiftManager.h"
#include "services/NotificationPrompts.h"
#include "services/NotificationScheduler.h"
#include "services/OnboardingTracker.h"
#include "services/RatingPopup.h"
#include "services/analytics/GameAnalyticsManager.h"
#include "services/analytics/Submitters.h"
#include "services/analytics/events/UiEvents.h"
#include "services/analytics/library/AnalyticsSettings.h"
#include "services/analytics/library/EventEmitter.h"
#include "ui/screens/MainFrameController.h"
#include "ui/screens/Shelf.h"

namespace Stonefray {

namespace {

void CountXPTap() {
    using Analytics::Events::ui_interact_topbar;
    ui_interact_topbar::Submit(ui_interact_topbar::location::xp);
}

void CountShelfTap(int section) {
    using Analytics::Events::ui_interact_shelf;
    // The section number is cast straight to the analytics location, with no range check, so the
    // shelf's section order and that enum must agree. A section inserted on one side alone would
    // shift the counts of those after it.
    ui_interact_shelf::Submit(static_cast<ui_interact_shelf::location>(section));
}

} // namespace

// Starts no service itself: it registers types and attaches handlers, and leaves the opening of
// files and the start of analytics to StartServices.
void RegisterServiceTypes() {
    RegisterTypes<Quillmark::Analytics::EventEmitter, Analytics::FacebookAnalyticsService,
                  Analytics::AppsFlyerAnalyticsService, AttributionConfig, AttributionSystem, FirebaseManager,
                  GameAnalyticsManager, OnboardingTracker, FileDownloader>();
    RegisterTypes<CloudMessagingManager, DeepLinkHandler, NotificationPreferencesPopup, NotificationOptInPopup,
                  NotificationEnabler, EnabledBasedOnNotificationPermission, HelpshiftManager, OpenHelpshift>();
    RegisterTypes<RatingPopup, RatingStarLayoutComponent, RatingStarComponent, SystemRatingPopup>();
    RegisterTypes<CrossPromo::CrossPromoSDK, DovetuskCrossPromo, CrossPromo::CrossPromoComponent,
                  CrossPromo::ClickableLink, CrossPromoOnEnable, CrossPromo::FirebaseCrossPromoManager, VideoPlayer>();
    // Here rather than at start-up, so that every engine that knows the game's types also makes the offer.
    ReleaseAssert::SetOffer(&OfferErrorReport);
    // The frame around the screens counts nothing itself.
    Engine::HookEveryThread([] {
        // Both handlers are free functions without state, so their subscriptions depend on the
        // life of no object, and nothing here removes them.
        MainFrameController::OnXPTapped.Add(&CountXPTap);
        ShelfController::OnSectionTapped.Add(&CountShelfTap);
    });
}

void StartServices() {
    // Opened before analytics start, so the record is ready for calls to outside services made
    // from then on.
    CallLog::Open(DataFolders::Persistent() / "outside-services.log");

    // This is a reference to the shared settings, not a copy, and the two fields must be filled
    // before Initialise runs below.
    auto& settings = Quillmark::Analytics::AnalyticsLoadedSettings::GameSettings();
    settings.m_ApiKey = Protocol::DefaultApiKey;
    // Without a current server address the URL is left empty, and analytics are initialised all
    // the same.
    settings.m_ServerUrl = ServerAddress::Current() ? ServerAddress::Current()->HttpUrl() : "";
    // The game is worth playing without them.
    Guarded(Quillmark::Analytics::AnalyticsService::Initialise);
}

} // namespace Stonefray
