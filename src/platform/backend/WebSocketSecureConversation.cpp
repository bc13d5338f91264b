/*
 * Compiles Converse for the TLS stream, which the header declares extern.
 */
#include "platform/backend/WebSocketSecureStream.h"

namespace Stonefray::WebSocketSession {

template asio::awaitable<void> Converse(WebSocket::Worker& worker, SecureStream& stream);

} // namespace Stonefray::WebSocketSession
