/*
 * Stands in for the backend by replacing its transport: each request is queued with its callback,
 * and the test answers them from the oldest on. Analytics events are recorded as text next to it.
 * Both hooks sit on objects outside the fixture, so the destructor takes them off again.
 */
#include "support/ScriptedBackend.h"

#include "backend/core/Backend.h"
#include "data/GlobalConfig.h"
#include "data/profile/PlayerRewardUpdate.h"
#include "data/profile/StonefrayUser.h"
#include "services/analytics/library/AnalyticsService.h"
#include "services/analytics/library/EventData.h"

#include <nlohmann/json.hpp>

namespace Stonefray {

namespace Library = Quillmark::Analytics;

ScriptedBackendTest::ScriptedBackendTest() {
    GlobalConfig::WithShippedTables();
    Backend::Instance().Transport = [this](const BackendRequest& request, ResponseCallback onResponse) {
        sent.push_back({request, std::move(onResponse)});
    };
    Library::AnalyticsService::OnEmitted().Add(this, [this](Library::EventType type, const Library::Record& fields) {
        events.push_back(fmt::format("{} {}", type.Name, Library::Encode(fields)));
    });
}

ScriptedBackendTest::~ScriptedBackendTest() {
    Library::AnalyticsService::OnEmitted().RemoveAll(this);
    Backend::Instance().Transport = nullptr;
}

Json ScriptedBackendTest::Answer(std::string_view reply) {
    // Copied and removed before the callback runs, since the callback may send a request and so
    // change the queue. With nothing queued, at(0) throws.
    const Sent oldest = sent.at(0);
    sent.pop_front();
    oldest.onResponse(BackendResponse(Json::parse(reply)));
    return oldest.request.Body();
}

Json ScriptedBackendTest::Succeed(std::string_view scriptData) {
    // Doubled braces are literal ones to fmt, so "{}" becomes {"scriptData": {}}.
    return Answer(fmt::format(R"({{"scriptData": {}}})", scriptData));
}

PlayerRewardUpdate ScriptedBackendTest::Apply(std::string_view scriptData) {
    return Backend::Instance().HandlePlayerUpdates(Json::parse(scriptData), false);
}

StonefrayUser& ScriptedBackendTest::User() {
    return StonefrayUser::GetLocalUser();
}

} // namespace Stonefray
