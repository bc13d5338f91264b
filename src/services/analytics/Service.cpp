/*
 * Lists the outside analytics services afresh on each call, leaving out Facebook or AppsFlyer
 * while either has no instance.
 */
#include "services/analytics/Service.h"

#include "services/analytics/Submitters.h"

namespace Stonefray::Analytics::Service {

std::vector<Object*> Submitters() {
    std::vector<Object*> services{&FirebaseAnalyticsService::Instance(), FacebookAnalyticsService::Instance(),
                                  AppsFlyerAnalyticsService::Instance()};
    std::erase(services, nullptr);
    return services;
}

} // namespace Stonefray::Analytics::Service
