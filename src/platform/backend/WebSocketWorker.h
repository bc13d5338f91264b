#pragma once

// The inside of a WebSocket connection, shared by the files that speak it plainly and over TLS. Each kind of stream
// is compiled in a file of its own, since each costs the compiler as much as the rest of the platform together.

#include "platform/ServerAddress.h"
#include "platform/backend/WebSocket.h"

#include <boost/asio/awaitable.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/steady_timer.hpp>

#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace Stonefray {

class WebSocket::Worker {
public:
    explicit Worker(ServerAddress address);
    ~Worker() { m_Context.stop(); }

    void Send(std::string text);
    std::optional<std::string> Receive();
    bool IsClosed();

    /// Each reads until the connection ends, and throws when it does. Defined beside the stream that it needs.
    boost::asio::awaitable<void> RunPlain();
    boost::asio::awaitable<void> RunSecure();

    // What a conversation over either kind of stream shares.
    const ServerAddress& Address() const { return m_Address; }
    boost::asio::io_context& Context() { return m_Context; }
    std::deque<std::string>& Outbox() { return m_Outbox; }
    boost::asio::steady_timer& OutboxFilled() { return m_OutboxFilled; }
    void Deliver(std::string text);
    /// Kept until the worker ends, before its context: the writer may still be waiting on it when the reader gives
    /// up, and a stream must go before the context that it was made with.
    template <class T>
    T& Keep(std::shared_ptr<T> stream) {
        T& kept = *stream;
        m_Stream = std::move(stream);
        return kept;
    }

private:
    boost::asio::awaitable<void> Run();

    const ServerAddress m_Address;
    boost::asio::io_context m_Context{1};
    std::shared_ptr<void> m_Stream;
    std::deque<std::string> m_Outbox;
    /// Never expires; cancelling it wakes the writer.
    boost::asio::steady_timer m_OutboxFilled{m_Context, boost::asio::steady_timer::time_point::max()};

    std::mutex m_InboxMutex;
    std::deque<std::string> m_Inbox;
    bool m_Closed = false;
    std::jthread m_Thread;
};

} // namespace Stonefray
