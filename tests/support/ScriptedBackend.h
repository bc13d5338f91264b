#pragma once

#include "platform/backend/BackendRequest.h"
#include "support/EngineTest.h"

#include <deque>
#include <string>
#include <string_view>
#include <utility>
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

/// The server's answers to whether this player may still ask another to be friends, and whether the asking stays open
/// after each: a request from neither side, one waiting, friends already, no word, and an error, which shows nothing.
inline constexpr std::pair<const char*, bool> FriendRequestStatusReplies[] = {
    {R"({"scriptData": {"friendStatusResult": 0}})", true},
    {R"({"scriptData": {"friendStatusResult": 1}})", false},
    {R"({"scriptData": {"friendStatusResult": 2}})", false},
    {R"({"scriptData": {}})", true},
    {R"({"@class": ".LogEventResponse", "error": {"code": 8007, "message": "Not now."}})", true},
};

} // namespace Stonefray
