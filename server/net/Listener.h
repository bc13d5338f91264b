#pragma once

// The server's TCP port and its event loop. WebSocket and HTTP share the port, and everything that the server does
// runs on the one thread that calls Run(), so nothing needs a lock.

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
    std::string body;
};

struct HttpResponse {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
};

class Listener {
public:
    struct Handlers {
        /// With the address by which the client reached us.
        std::function<void(ConnectionId, const ServerAddress&)> onOpened;
        std::function<void(ConnectionId, std::string_view text)> onText;
        std::function<void(ConnectionId)> onClosed;
        std::function<HttpResponse(const HttpRequest&)> onHttp;
    };

    /// Throws if the port cannot be had.
    explicit Listener(const ServerAddress& address);
    ~Listener();

    std::uint16_t Port() const;

    // Neither calls a handler before it returns.
    void Send(ConnectionId connection, std::string text);
    void Close(ConnectionId connection);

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
