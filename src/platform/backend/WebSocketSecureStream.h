#pragma once

// The stream that speaks WebSocket over TLS. Its conversation is compiled in a file of its own, apart from the
// connecting and the writing, since this stream's code together held up a build longer than anything else.

#include "platform/backend/WebSocketSession.h"

#include <boost/asio/ssl.hpp>
#include <boost/beast/websocket/ssl.hpp>

namespace Stonefray::WebSocketSession {

using SecureStream = beast::websocket::stream<asio::ssl::stream<beast::tcp_stream>, false>;

/// In WebSocketSecureConversation.cpp.
extern template asio::awaitable<void> Converse(WebSocket::Worker& worker, SecureStream& stream);
/// In WebSocketSecure.cpp.
extern template asio::awaitable<void> WriteOutbox(WebSocket::Worker& worker, SecureStream& stream);

} // namespace Stonefray::WebSocketSession
