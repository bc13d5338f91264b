#pragma once

#include "backend/core/Backend.h"
#include "data/GlobalConfig.h"
#include "data/profile/StonefrayUser.h"
#include "services/analytics/library/AnalyticsService.h"
#include "services/analytics/library/EventData.h"
#include "support/EngineTest.h"

#include <nlohmann/json.hpp>

namespace Stonefray {

/// The game with a backend that the test plays: requests wait in a queue until it answers them.
class ScriptedBackendTest : public EngineTest {
protected:
    struct Sent {
        BackendRequest request;
        ResponseCallback onResponse;
    };

    ScriptedBackendTest() {
        GlobalConfig::WithShippedTables();
        Backend::Instance().Transport = [this](const BackendRequest& request, ResponseCallback onResponse) {
            sent.push_back({request, std::move(onResponse)});
        };
        namespace Library = Quillmark::Analytics;
        Library::AnalyticsService::OnEmitted().Add(
            this, [this](Library::EventType type, const Library::Record& fields) {
                events.push_back(fmt::format("{} {}", type.Name, Library::Encode(fields)));
            });
    }
    // The engine still runs while the base class ends it, and may report or send meanwhile.
    ~ScriptedBackendTest() override {
        Quillmark::Analytics::AnalyticsService::OnEmitted().RemoveAll(this);
        Backend::Instance().Transport = nullptr;
    }

    /// Answers the oldest request with a whole reply, such as {"error": {...}}, and gives what it had asked.
    Json Answer(std::string_view reply) {
        const Sent oldest = sent.at(0);
        sent.pop_front();
        oldest.onResponse(BackendResponse(Json::parse(reply)));
        return oldest.request.Body();
    }
    Json Succeed(std::string_view scriptData = "{}") {
        return Answer(fmt::format(R"({{"scriptData": {}}})", scriptData));
    }

    static PlayerRewardUpdate Apply(std::string_view scriptData) {
        return Backend::Instance().HandlePlayerUpdates(Json::parse(scriptData), false);
    }
    static StonefrayUser& User() { return StonefrayUser::GetLocalUser(); }

    std::deque<Sent> sent;
    /// Each analytics event's name, a blank, and its fields as JSON.
    std::vector<std::string> events;
};

} // namespace Stonefray
