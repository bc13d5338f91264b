// What a game sends the server over its WebSocket: one JSON text each, decoded as the listener decodes it and
// answered by the sessions. The first byte chooses the connection: one whose player signed in at the start, so that
// the rules behind the sign-in are reached too; a stranger's that has just opened; or a stranger's that has shown the
// key, and may sign in.

#include "FuzzInput.h"
#include "ServerRealm.h"
#include "platform/backend/Protocol.h"
#include "server/Sessions.h"

#include <nlohmann/json.hpp>

using namespace Stonefray;

namespace {

constexpr Server::ConnectionId SignedIn = 1;
/// Each player that an input makes stays in the store, so the server starts afresh now and then.
constexpr int InputsPerServer = 20'000;

const Json Connect{{"@class", ".ConnectRequest"}, {"requestId", "1"}, {"apiKey", Protocol::DefaultApiKey}};

struct Backend {
    Backend() {
        sessions.OnOpened(SignedIn, address);
        for (const Json& request : {Connect,
                                    Json{{"@class", ".DeviceAuthenticationRequest"},
                                         {"requestId", "2"},
                                         {"deviceId", std::string(32, 'd')},
                                         {"displayName", "Fuzz"}},
                                    Json{{"@class", ".LogEventRequest"},
                                         {"requestId", "3"},
                                         {"eventKey", "PlayerLogin"},
                                         {"ClientVersion", "0.1.0"}}})
            sessions.OnMessage(SignedIn, request);
    }

    ServerAddress address{"127.0.0.1", 0};
    Fuzz::ServerRealm realm;
    Server::Listener listener{address, {}};
    Server::Sessions sessions{realm.realm, listener};
    Server::ConnectionId lastStranger = SignedIn;
    int inputs = 0;
};

std::unique_ptr<Backend> s_Backend;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Log::SetConsoleLevel(LogType::Exception);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    if (!s_Backend || ++s_Backend->inputs > InputsPerServer) {
        s_Backend.reset();
        s_Backend = std::make_unique<Backend>();
    }
    Backend& server = *s_Backend;
    const Json message = Protocol::Decode(Fuzz::Text(data + 1, size - 1));
    if (data[0] % 3 == 0) {
        server.sessions.OnMessage(SignedIn, message);
        return 0;
    }
    const Server::ConnectionId stranger = ++server.lastStranger;
    server.sessions.OnOpened(stranger, server.address);
    if (data[0] % 3 == 2)
        server.sessions.OnMessage(stranger, Connect);
    server.sessions.OnMessage(stranger, message);
    server.sessions.OnClosed(stranger);
    return 0;
}
