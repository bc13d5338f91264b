/*
 * Loads the attribution settings when the component wakes and passes them to the attribution
 * service, together with the install id and the debug flag. Without settings the service is not
 * called.
 */
#include "services/AttributionSystem.h"

#include "engine/core/Application.h"
#include "engine/core/Resources.h"
#include "platform/services/Attribution.h"
#include "services/analytics/library/AnalyticsService.h"

namespace Stonefray {

namespace {
/// The service has settled on an id by then.
constexpr float AttributionIdDelay = 10;
} // namespace

const AttributionConfig* AttributionConfig::Load() {
    return Resources::Load<AttributionConfig>("AppsflyerConfig");
}

void AttributionSystem::Awake() {
    const AttributionConfig* config = AttributionConfig::Load();
    if (!config)
        return;
    Attribution& attribution = Attribution::Instance();
    attribution.SetCustomerUserId(Quillmark::Analytics::AnalyticsService::InstallId());
    attribution.SetIsDebug(Application::IsDevelopmentBuild());
    attribution.Init(config->appKey, AttributionConfig::CallbackObjectName);
    attribution.SetAppId(config->androidAppId);
    attribution.RequestConversionData();
    // The instance is looked up again when the delay ends; a captured reference would dangle if
    // the service had been replaced by then.
    CallAfter(AttributionIdDelay, [] { Attribution::Instance().GetAttributionId(); });
}

} // namespace Stonefray
