/*
 * Runs a connection on a thread of its own and exchanges texts with the game through two queues.
 * Outgoing texts are posted to the worker's context, so m_Outbox is filled on that thread without
 * a lock. Incoming texts and the closed flag are shared between threads under m_InboxMutex. The
 * game polls Receive() and IsClosed(), neither of which waits for the network.
 */
#include "platform/backend/WebSocket.h"

#include "engine/core/Log.h"
#include "platform/backend/WebSocketWorker.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/post.hpp>
#include <boost/system/system_error.hpp>

namespace Stonefray {

WebSocket::Worker::Worker(ServerAddress address) : m_Address(std::move(address)) {
    // Spawned before the thread starts, because run() returns at once when its context has no
    // work.
    boost::asio::co_spawn(m_Context, Run(), boost::asio::detached);
    m_Thread = std::jthread([this] { m_Context.run(); });
}

void WebSocket::Worker::Send(std::string text) {
    boost::asio::post(m_Context, [this, text = std::move(text)]() mutable {
        m_Outbox.push_back(std::move(text));
        // Cancelled only after the text is queued, so whoever is woken finds it there.
        m_OutboxFilled.cancel();
    });
}

std::optional<std::string> WebSocket::Worker::Receive() {
    const std::scoped_lock lock(m_InboxMutex);
    if (m_Inbox.empty())
        return std::nullopt;
    std::string text = std::move(m_Inbox.front());
    m_Inbox.pop_front();
    return text;
}

// Stays false while texts are left to receive, so the last ones before a break are not lost.
bool WebSocket::Worker::IsClosed() {
    const std::scoped_lock lock(m_InboxMutex);
    return m_Closed && m_Inbox.empty();
}

void WebSocket::Worker::Deliver(std::string text) {
    const std::scoped_lock lock(m_InboxMutex);
    m_Inbox.push_back(std::move(text));
}

boost::asio::awaitable<void> WebSocket::Worker::Run() {
    try {
        if (m_Address.secure)
            co_await RunSecure();
        else
            co_await RunPlain();
    } catch (const boost::system::system_error& failure) {
        Log::Info("No connection to {}: {}", m_Address.HostAndPort(), failure.code().message());
    }
    // Reached after a normal end as well as a failed connection. No co_await follows, so the lock
    // is never held across a suspension.
    const std::scoped_lock lock(m_InboxMutex);
    m_Closed = true;
}

WebSocket::WebSocket(const ServerAddress& address) : m_Worker(std::make_unique<Worker>(address)) {}

// Defined here because destroying m_Worker needs the complete Worker type.
WebSocket::~WebSocket() = default;

void WebSocket::Send(std::string text) {
    m_Worker->Send(std::move(text));
}

std::optional<std::string> WebSocket::Receive() {
    return m_Worker->Receive();
}

bool WebSocket::IsClosed() const {
    return m_Worker->IsClosed();
}

} // namespace Stonefray
