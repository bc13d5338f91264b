#include "platform/backend/WebSocket.h"

#include "engine/core/Log.h"
#include "platform/backend/Protocol.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <deque>
#include <mutex>
#include <thread>

namespace Stonefray {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using asio::awaitable;
using asio::use_awaitable;
using asio::ip::tcp;
using namespace std::chrono_literals;

constexpr auto ConnectLimit = 5s;
/// A ping goes out half way through, so only a server that has gone can be silent for this long.
constexpr auto SilenceLimit = 20s;

} // namespace

class WebSocket::Worker {
public:
    explicit Worker(ServerAddress address) : m_Address(std::move(address)) {
        asio::co_spawn(m_Context, Run(), asio::detached);
        m_Thread = std::jthread([this] { m_Context.run(); });
    }

    ~Worker() { m_Context.stop(); }

    void Send(std::string text) {
        asio::post(m_Context, [this, text = std::move(text)]() mutable {
            m_Outbox.push_back(std::move(text));
            m_OutboxFilled.cancel();
        });
    }

    std::optional<std::string> Receive() {
        const std::scoped_lock lock(m_InboxMutex);
        if (m_Inbox.empty())
            return std::nullopt;
        std::string text = std::move(m_Inbox.front());
        m_Inbox.pop_front();
        return text;
    }

    bool IsClosed() {
        const std::scoped_lock lock(m_InboxMutex);
        return m_Closed && m_Inbox.empty();
    }

private:
    using PlainStream = beast::websocket::stream<beast::tcp_stream, false>;
    using SecureStream = beast::websocket::stream<asio::ssl::stream<beast::tcp_stream>, false>;

    awaitable<void> Run() {
        try {
            if (m_Address.secure)
                co_await RunSecure();
            else
                co_await RunPlain();
        } catch (const boost::system::system_error& failure) {
            Log::Info("No connection to {}: {}", m_Address.HostAndPort(), failure.code().message());
        }
        const std::scoped_lock lock(m_InboxMutex);
        m_Closed = true;
    }

    awaitable<void> RunPlain() {
        m_Plain.emplace(m_Context);
        co_await Connect(m_Plain->next_layer());
        co_await Converse(*m_Plain);
    }

    awaitable<void> RunSecure() {
        m_Tls.emplace(asio::ssl::context::tls_client);
        m_Tls->set_default_verify_paths();
        m_Tls->set_verify_mode(asio::ssl::verify_peer);
        m_Tls->set_verify_callback(asio::ssl::host_name_verification(m_Address.host));
        auto& tls = m_Secure.emplace(m_Context, *m_Tls).next_layer();
        SSL_set_tlsext_host_name(tls.native_handle(), m_Address.host.c_str());
        co_await Connect(tls.next_layer());
        co_await tls.async_handshake(asio::ssl::stream_base::client, use_awaitable);
        co_await Converse(*m_Secure);
    }

    awaitable<void> Connect(beast::tcp_stream& stream) {
        tcp::resolver resolver(m_Context);
        const std::string port = std::to_string(m_Address.port);
        const auto endpoints = co_await resolver.async_resolve(m_Address.host, port, use_awaitable);
        stream.expires_after(ConnectLimit);
        co_await stream.async_connect(endpoints, use_awaitable);
        stream.socket().set_option(tcp::no_delay(true));
    }

    template <class Stream>
    awaitable<void> Converse(Stream& stream) {
        beast::get_lowest_layer(stream).expires_never();
        stream.set_option(beast::websocket::stream_base::timeout{ConnectLimit, SilenceLimit, true});
        // A replay comes back a little larger than it went out.
        stream.read_message_max(2 * Protocol::MaxMessageBytes);
        const std::string host = m_Address.HostAndPort();
        co_await stream.async_handshake(host, "/", use_awaitable);
        asio::co_spawn(m_Context, WriteOutbox(stream), asio::detached);

        for (beast::flat_buffer buffer;; buffer.clear()) {
            co_await stream.async_read(buffer, use_awaitable);
            const std::scoped_lock lock(m_InboxMutex);
            m_Inbox.push_back(beast::buffers_to_string(buffer.data()));
        }
    }

    template <class Stream>
    awaitable<void> WriteOutbox(Stream& stream) {
        for (boost::system::error_code cancelled;;) {
            for (; !m_Outbox.empty(); m_Outbox.pop_front())
                co_await stream.async_write(asio::buffer(m_Outbox.front()), use_awaitable);
            co_await m_OutboxFilled.async_wait(asio::redirect_error(use_awaitable, cancelled));
        }
    }

    const ServerAddress m_Address;
    asio::io_context m_Context{1};
    std::optional<asio::ssl::context> m_Tls;
    std::optional<PlainStream> m_Plain;
    std::optional<SecureStream> m_Secure;
    std::deque<std::string> m_Outbox;
    /// Never expires; cancelling it wakes the writer.
    asio::steady_timer m_OutboxFilled{m_Context, asio::steady_timer::time_point::max()};

    std::mutex m_InboxMutex;
    std::deque<std::string> m_Inbox;
    bool m_Closed = false;
    std::jthread m_Thread;
};

WebSocket::WebSocket(const ServerAddress& address) : m_Worker(std::make_unique<Worker>(address)) {}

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
