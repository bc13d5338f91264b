#include "platform/backend/WebSocketSecureStream.h"

namespace Stonefray {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;

/// Settled before any stream is made from it: a stream takes the context's checks as they stand when it is made.
asio::ssl::context VerifyingContext(const std::string& host) {
    asio::ssl::context tls(asio::ssl::context::tls_client);
    tls.set_default_verify_paths();
    tls.set_verify_mode(asio::ssl::verify_peer);
    tls.set_verify_callback(asio::ssl::host_name_verification(host));
    return tls;
}

/// The stream holds the context by reference, so the two live and die together.
struct SecureConnection {
    asio::ssl::context tls;
    WebSocketSession::SecureStream stream;

    SecureConnection(asio::io_context& context, const std::string& host)
        : tls(VerifyingContext(host)), stream(context, tls) {}
};

} // namespace

template asio::awaitable<void> WebSocketSession::WriteOutbox(WebSocket::Worker& worker,
                                                             WebSocketSession::SecureStream& stream);

boost::asio::awaitable<void> WebSocket::Worker::RunSecure() {
    SecureConnection& connection = Keep(std::make_shared<SecureConnection>(m_Context, m_Address.host));
    auto& layer = connection.stream.next_layer();
    SSL_set_tlsext_host_name(layer.native_handle(), m_Address.host.c_str());
    co_await WebSocketSession::Connect(*this, layer.next_layer());
    co_await layer.async_handshake(asio::ssl::stream_base::client, asio::use_awaitable);
    co_await WebSocketSession::Converse(*this, connection.stream);
}

} // namespace Stonefray
