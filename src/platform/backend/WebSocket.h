#pragma once

#include "platform/ServerAddress.h"

#include <memory>

namespace Stonefray {

/// One attempt at a WebSocket connection, run on a thread of its own so that a long frame cannot starve it.
/// Once closed it stays closed.
class WebSocket {
public:
    explicit WebSocket(const ServerAddress& address);
    ~WebSocket();

    /// Queued until the connection is open.
    void Send(std::string text);
    /// The next message that has arrived, if any.
    std::optional<std::string> Receive();
    /// The connection has failed or ended, and every message has been taken.
    bool IsClosed() const;

    /// The connection's own thread and what it speaks, known only to the files that make the connection.
    class Worker;

private:
    std::unique_ptr<Worker> m_Worker;
};

} // namespace Stonefray
