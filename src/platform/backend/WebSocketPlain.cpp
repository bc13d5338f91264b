/*
 * Keeps a stream without TLS in the worker, connects it and converses until an error is thrown.
 */
#include "platform/backend/WebSocketSession.h"

namespace Stonefray {

boost::asio::awaitable<void> WebSocket::Worker::RunPlain() {
    using Stream = boost::beast::websocket::stream<boost::beast::tcp_stream, false>;
    Stream& stream = Keep(std::make_shared<Stream>(m_Context));
    // The next layer is already the TCP stream, so no handshake comes between.
    co_await WebSocketSession::Connect(*this, stream.next_layer());
    co_await WebSocketSession::Converse(*this, stream);
}

} // namespace Stonefray
