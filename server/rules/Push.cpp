#include "server/rules/Rules.h"
#include "server/storage/Account.h"

namespace Stonefray::Server {

/// Push ids of the one service that the game registers with.
constexpr std::string_view PushService = "FCM";
constexpr size_t MaxPushIdBytes = 512;

void Rules::PushRegistration(Request& request) {
    Require(request.Text("deviceOS", 16) == PushService, "Only FCM push ids are taken.");
    const std::string pushId = request.Text("pushId", MaxPushIdBytes);
    Require(!pushId.empty(), "A push id cannot be empty.");
    request.account.pushId = pushId;
    request.response["registrationId"] = request.account.id;
}

} // namespace Stonefray::Server
