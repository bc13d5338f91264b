#include "server/net/Listener.h"

#include "engine/core/Log.h"
#include "platform/backend/Protocol.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/posix/stream_descriptor.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include <deque>
#include <map>

namespace Stonefray::Server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using asio::awaitable;
using asio::use_awaitable;
using asio::ip::tcp;
using namespace std::chrono_literals;

using BeastRequest = http::request<http::string_body>;

constexpr auto HttpLimit = 60s;
/// A ping goes out half way through.
constexpr auto SilenceLimit = 30s;
constexpr size_t MaxHttpBodyBytes = 8 << 20;
/// A client that lets this much pile up has stopped reading.
constexpr size_t MaxOutboxBytes = 4 << 20;

struct Connection {
    explicit Connection(beast::tcp_stream tcp) : stream(std::move(tcp)) {}

    void Close() { beast::get_lowest_layer(stream).close(); }

    beast::websocket::stream<beast::tcp_stream, false> stream;
    std::deque<std::string> outbox;
    size_t outboxBytes = 0;
};

awaitable<void> WriteOutbox(std::shared_ptr<Connection> connection) {
    for (auto& outbox = connection->outbox; !outbox.empty(); outbox.pop_front()) {
        co_await connection->stream.async_write(asio::buffer(outbox.front()), use_awaitable);
        connection->outboxBytes -= outbox.front().size();
    }
}

/// Behind a proxy that adds TLS, this is the proxy's address.
std::optional<ServerAddress> AddressOf(const BeastRequest& request) {
    const bool secure = request["X-Forwarded-Proto"] == "https";
    return ServerAddress::Parse((secure ? "https://" : "") + std::string(request[http::field::host]));
}

HttpRequest Unwrap(BeastRequest request) {
    const std::string target(request.target());
    const size_t mark = std::min(target.find('?'), target.size());
    return {std::string(request.method_string()), target.substr(0, mark),
            target.substr(std::min(mark + 1, target.size())), std::string(request[http::field::content_type]),
            std::move(request.body())};
}

} // namespace

class Listener::Loop {
public:
    explicit Loop(const ServerAddress& address) {
        const tcp::endpoint endpoint =
            *tcp::resolver(context).resolve(tcp::v4(), address.host, std::to_string(address.port)).begin();
        acceptor = tcp::acceptor(context, endpoint);
    }

    /// An exception ends only the task that it came from: one client's broken connection is no news.
    void Spawn(awaitable<void> task) { asio::co_spawn(context, std::move(task), asio::detached); }

    awaitable<void> Accept() {
        for (asio::steady_timer pause(context);;) {
            boost::system::error_code error;
            tcp::socket socket = co_await acceptor.async_accept(asio::redirect_error(use_awaitable, error));
            if (!error) {
                Spawn(Serve(beast::tcp_stream(std::move(socket))));
            } else {
                // Most likely out of descriptors, until some client leaves.
                pause.expires_after(100ms);
                co_await pause.async_wait(use_awaitable);
            }
        }
    }

    awaitable<void> Repeat(std::chrono::milliseconds period, std::function<void()> action) {
        for (asio::steady_timer timer(context);;) {
            timer.expires_after(period);
            co_await timer.async_wait(use_awaitable);
            Guarded(action);
        }
    }

    awaitable<void> Watch(int descriptor, std::function<void()> action) {
        for (asio::posix::stream_descriptor copy(context, dup(descriptor));;) {
            co_await copy.async_wait(asio::posix::stream_descriptor::wait_read, use_awaitable);
            Guarded(action);
        }
    }

    Handlers handlers;
    asio::io_context context{1};
    tcp::acceptor acceptor{context};
    std::map<ConnectionId, std::shared_ptr<Connection>> connections;

private:
    awaitable<void> Serve(beast::tcp_stream stream) {
        stream.socket().set_option(tcp::no_delay(true));
        stream.expires_after(HttpLimit);
        beast::flat_buffer buffer;
        http::request_parser<http::string_body> parser;
        parser.body_limit(MaxHttpBodyBytes);
        co_await http::async_read(stream, buffer, parser, use_awaitable);

        if (beast::websocket::is_upgrade(parser.get()))
            co_await Converse(std::move(stream), parser.release());
        else
            co_await Answer(stream, parser.release());
    }

    awaitable<void> Answer(beast::tcp_stream& stream, BeastRequest request) {
        HttpResponse answer{.status = 500};
        Guarded([&] { answer = handlers.onHttp(Unwrap(std::move(request))); });
        http::response<http::string_body> response;
        response.result(answer.status);
        response.keep_alive(false);
        response.set(http::field::content_type, answer.contentType);
        response.body() = std::move(answer.body);
        response.prepare_payload();
        co_await http::async_write(stream, response, use_awaitable);
    }

    awaitable<void> Converse(beast::tcp_stream stream, BeastRequest upgrade) {
        const std::optional<ServerAddress> reachedAt = AddressOf(upgrade);
        if (!reachedAt)
            co_return;
        stream.expires_never();
        const auto connection = std::make_shared<Connection>(std::move(stream));
        connection->stream.set_option(beast::websocket::stream_base::timeout{HttpLimit, SilenceLimit, true});
        connection->stream.read_message_max(Protocol::MaxMessageBytes);
        co_await connection->stream.async_accept(upgrade, use_awaitable);

        const ConnectionId id = ++m_LastConnection;
        connections[id] = connection;
        Guarded([&] { handlers.onOpened(id, *reachedAt); });
        for (beast::flat_buffer buffer;; buffer.clear()) {
            boost::system::error_code error;
            co_await connection->stream.async_read(buffer, asio::redirect_error(use_awaitable, error));
            if (error)
                break;
            Guarded([&] { handlers.onText(id, beast::buffers_to_string(buffer.data())); });
        }
        connection->Close();
        connections.erase(id);
        Guarded([&] { handlers.onClosed(id); });
    }

    ConnectionId m_LastConnection = 0;
};

Listener::Listener(const ServerAddress& address) try : m_Loop(std::make_unique<Loop>(address)) {
} catch (const boost::system::system_error& error) {
    throw std::runtime_error(fmt::format("Cannot listen on {}: {}", address.HostAndPort(), error.code().message()));
}

Listener::~Listener() = default;

std::uint16_t Listener::Port() const {
    return m_Loop->acceptor.local_endpoint().port();
}

void Listener::Send(ConnectionId id, std::string text) {
    const auto entry = m_Loop->connections.find(id);
    if (entry == m_Loop->connections.end())
        return;
    Connection& connection = *entry->second;
    connection.outboxBytes += text.size();
    if (connection.outboxBytes > MaxOutboxBytes)
        return connection.Close();
    connection.outbox.push_back(std::move(text));
    if (connection.outbox.size() == 1)
        m_Loop->Spawn(WriteOutbox(entry->second));
}

void Listener::Close(ConnectionId id) {
    if (const auto entry = m_Loop->connections.find(id); entry != m_Loop->connections.end())
        entry->second->Close();
}

void Listener::Every(std::chrono::milliseconds period, std::function<void()> action) {
    m_Loop->Spawn(m_Loop->Repeat(period, std::move(action)));
}

void Listener::WhenReadable(int descriptor, std::function<void()> action) {
    m_Loop->Spawn(m_Loop->Watch(descriptor, std::move(action)));
}

void Listener::Run(Handlers handlers) {
    m_Loop->handlers = std::move(handlers);
    asio::signal_set signals(m_Loop->context, SIGINT, SIGTERM);
    signals.async_wait([this](auto&&...) { Stop(); });
    m_Loop->Spawn(m_Loop->Accept());
    m_Loop->context.run();
}

void Listener::Stop() {
    m_Loop->context.stop();
}

} // namespace Stonefray::Server
