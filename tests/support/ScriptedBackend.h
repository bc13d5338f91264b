#pragma once

#include "platform/backend/BackendRequest.h"
#include "support/EngineTest.h"

#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace Stonefray {

class PlayerRewardUpdate;
class StonefrayUser;

/// The game with a backend that the test plays: requests wait in a queue until it answers them.
class ScriptedBackendTest : public EngineTest {
protected:
    struct Sent {
        BackendRequest request;
        ResponseCallback onResponse;
    };

    ScriptedBackendTest();
    // The engine still runs while the base class ends it, and may report or send meanwhile.
    ~ScriptedBackendTest() override;

    /// Answers the oldest request with a whole reply, such as {"error": {...}}, and gives what it had asked.
    Json Answer(std::string_view reply);
    Json Succeed(std::string_view scriptData = "{}");

    static PlayerRewardUpdate Apply(std::string_view scriptData);
    static StonefrayUser& User();

    std::deque<Sent> sent;
    /// Each analytics event's name, a blank, and its fields as JSON.
    std::vector<std::string> events;
};

} // namespace Stonefray
