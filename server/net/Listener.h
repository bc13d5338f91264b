#pragma once

// The server's TCP port and its event loop. WebSocket and HTTP share the port, and everything that the server does
// with its clients runs on the one thread that calls Run(), so nothing of theirs needs a lock. Only reading what a
// client sent, which may take a while, is done on other threads, with nothing shared in reach.
//
// Strangers are kept from holding what others need: a connection that has not signed in, or sent a whole HTTP
// request, within a few seconds is closed, and there are caps on connections per address and in all. When the cap
// in all is reached, a newcomer takes the place of the oldest connection that has not signed in.

#include "engine/core/Json.h"
#include "platform/ServerAddress.h"

#include <chrono>
#include <functional>
#include <memory>

namespace Stonefray::Server {

/// Never used twice.
using ConnectionId = std::uint64_t;

struct HttpRequest {
    std::string method;
    std::string path;
    std::string query;
    std::string contentType;
    /// The header that signs the body, if any.
    std::string signature;
    std::string body;
    /// As the client addressed the server; none if its Host header is no address.
    std::optional<ServerAddress> reachedAt;
};

struct HttpResponse {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
};

struct ConnectionLimits {
    /// Fewer if the process may not open as many descriptors.
    size_t connections = 8192;
    /// Unless the server listens on loopback alone, where every client is on this machine.
    size_t connectionsPerAddress = 32;
    std::chrono::duration<double> signInWithin{10};
};

/// The answer to an HTTP request, to be worked out on the loop's thread.
using HttpAnswer = std::function<HttpResponse()>;

class Listener {
public:
    struct Handlers {
        /// With the address by which the client reached us.
        std::function<void(ConnectionId, const ServerAddress&)> onOpened;
        /// The message as Protocol::Decode reads it: null if it is no object within the limits.
        std::function<void(ConnectionId, const Json& message)> onMessage;
        std::function<void(ConnectionId)> onClosed;
        /// Called on another thread, where it may only read the request: what it gives is then run on the loop.
        std::function<HttpAnswer(HttpRequest)> onHttp;
    };

    /// Throws if the port cannot be had.
    Listener(const ServerAddress& address, const ConnectionLimits& limits);
    ~Listener();

    std::uint16_t Port() const;
    bool OnLoopbackOnly() const;

    // None of these calls a handler before it returns.
    void Send(ConnectionId connection, std::string text);
    void Close(ConnectionId connection);
    /// Exempts a connection from the time limit and from being replaced: its player has signed in.
    void Trust(ConnectionId connection);
    void Distrust(ConnectionId connection);

    void Every(std::chrono::milliseconds period, std::function<void()> action);
    void WhenReadable(int descriptor, std::function<void()> action);

    /// Serves until Stop(), an interrupt or a request to terminate.
    void Run(Handlers handlers);
    void Stop();

private:
    class Loop;
    std::unique_ptr<Loop> m_Loop;
};

} // namespace Stonefray::Server
