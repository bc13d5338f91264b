#pragma once

// How either kind of stream connects and converses; included only by the two files that compile them.

#include "platform/backend/Protocol.h"
#include "platform/backend/WebSocketWorker.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

namespace Stonefray::WebSocketSession {

namespace asio = boost::asio;
namespace beast = boost::beast;
using namespace std::chrono_literals;

constexpr auto ConnectLimit = 5s;
/// A ping goes out half way through, so only a server that has gone can be silent for this long.
constexpr auto SilenceLimit = 20s;

inline asio::awaitable<void> Connect(WebSocket::Worker& worker, beast::tcp_stream& stream) {
    asio::ip::tcp::resolver resolver(worker.Context());
    const std::string port = std::to_string(worker.Address().port);
    const auto endpoints = co_await resolver.async_resolve(worker.Address().host, port, asio::use_awaitable);
    stream.expires_after(ConnectLimit);
    co_await stream.async_connect(endpoints, asio::use_awaitable);
    stream.socket().set_option(asio::ip::tcp::no_delay(true));
}

template <class Stream>
asio::awaitable<void> WriteOutbox(WebSocket::Worker& worker, Stream& stream) {
    for (boost::system::error_code cancelled;;) {
        for (; !worker.Outbox().empty(); worker.Outbox().pop_front())
            co_await stream.async_write(asio::buffer(worker.Outbox().front()), asio::use_awaitable);
        co_await worker.OutboxFilled().async_wait(asio::redirect_error(asio::use_awaitable, cancelled));
    }
}

template <class Stream>
asio::awaitable<void> Converse(WebSocket::Worker& worker, Stream& stream) {
    beast::get_lowest_layer(stream).expires_never();
    stream.set_option(beast::websocket::stream_base::timeout{ConnectLimit, SilenceLimit, true});
    // A replay comes back a little larger than it went out.
    stream.read_message_max(2 * Protocol::MaxMessageBytes);
    co_await stream.async_handshake(worker.Address().HostAndPort(), "/", asio::use_awaitable);
    asio::co_spawn(worker.Context(), WriteOutbox(worker, stream), asio::detached);

    for (beast::flat_buffer buffer;; buffer.clear()) {
        co_await stream.async_read(buffer, asio::use_awaitable);
        worker.Deliver(beast::buffers_to_string(buffer.data()));
    }
}

} // namespace Stonefray::WebSocketSession
