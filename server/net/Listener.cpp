/*
 * Serves HTTP and WebSocket clients on one port, from an event loop that one thread runs. Run
 * stores the handlers and starts Accept; Admit applies the limits, and each admitted connection
 * gets a task of its own, Serve, which has Talk read the header and then either answers one HTTP
 * request or converses over a WebSocket until it ends. The connection table, the counts per
 * address and the outboxes have no lock, so Send, Close, Trust and Distrust belong on the loop's
 * thread. Only onHttp and the decoding of long messages run on the reader threads, and their
 * results come back to the loop.
 */
#include "server/net/Listener.h"

#include "engine/core/Log.h"
#include "platform/backend/Protocol.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/posix/stream_descriptor.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include <nlohmann/json.hpp>

#include <deque>
#include <map>

#include <sys/resource.h>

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
using Clock = std::chrono::steady_clock;

/// For an upload on a slow line, once its header has come in time.
constexpr auto HttpLimit = 60s;
/// A ping goes out half way through.
constexpr auto SilenceLimit = 30s;
// 8 MiB. A longer body makes the read in Talk throw, so the connection ends without an answer.
constexpr size_t MaxHttpBodyBytes = 8 << 20;
/// A client that lets this much pile up has stopped reading.
constexpr size_t MaxOutboxBytes = 4 << 20;
/// A message this short is read at once: handing it to another thread would cost more than reading it.
constexpr size_t ReadInPlaceBytes = 16 << 10;
/// Descriptors kept for the database, the relay and the files that the server opens.
constexpr rlim_t ReservedDescriptors = 128;
// A socket that has not signed in can thus outlast its time by about this much.
constexpr auto SweepPeriod = 1s;

// Shared between the table and the tasks that use it, so that erasing it from the table does not
// destroy it under a write still in progress.
struct Connection {
    Connection(beast::tcp_stream tcp, std::string fromAddress)
        : stream(std::move(tcp)), address(std::move(fromAddress)), opened(Clock::now()) {}

    // Drops the TCP connection with no WebSocket farewell. Pending reads and writes then fail,
    // which is what ends their tasks; the table keeps the entry until Serve removes it.
    void Close() { beast::get_lowest_layer(stream).close(); }

    beast::websocket::stream<beast::tcp_stream, false> stream;
    /// The client's, without its port.
    std::string address;
    // When it was accepted, not when it became a WebSocket.
    Clock::time_point opened;
    bool isWebSocket = false;
    bool trusted = false;
    // The front is the message being written. It stays here until the write is done, because the
    // write reads from its memory, which adding to the back of a deque leaves in place.
    std::deque<std::string> outbox;
    size_t outboxBytes = 0;
};

// A WebSocket stream allows one write at a time, so there must be one such task per connection at
// most. Send starts it when the outbox goes from empty to one message; later messages are picked
// up by this loop. If a write throws, its message stays at the front, so no second writer starts
// on the broken stream.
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
    // For "/a?b=1" the mark is 2, which gives the path "/a" and the query "b=1". Without a
    // question mark it is the length, and the second min keeps substr from starting past the end,
    // where it would throw: the query is then empty.
    const size_t mark = std::min(target.find('?'), target.size());
    std::optional<ServerAddress> reachedAt = AddressOf(request);
    return {std::string(request.method_string()),
            target.substr(0, mark),
            target.substr(std::min(mark + 1, target.size())),
            std::string(request[http::field::content_type]),
            std::string(request[Protocol::SignatureHeader]),
            std::move(request.body()),
            std::move(reachedAt)};
}

size_t DescriptorLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return std::numeric_limits<size_t>::max();
    // A limit of 1024 leaves 896 for clients. At 128 or below, the unsigned subtraction would give
    // zero or wrap round to a huge number, so one is allowed instead.
    return limit.rlim_cur > ReservedDescriptors ? limit.rlim_cur - ReservedDescriptors : 1;
}

} // namespace

class Listener::Loop {
public:
    Loop(const ServerAddress& address, const ConnectionLimits& withLimits) : limits(withLimits) {
        // IPv4 only, and the first address that the host resolves to. A failure here or in opening
        // the acceptor throws, and Listener's constructor puts it into words.
        const tcp::endpoint endpoint =
            *tcp::resolver(context).resolve(tcp::v4(), address.host, std::to_string(address.port)).begin();
        acceptor = tcp::acceptor(context, endpoint);
        limits.connections = std::min(limits.connections, DescriptorLimit());
        loopbackOnly = acceptor.local_endpoint().address().is_loopback();
    }

    /// An exception ends only the task that it came from: one client's broken connection is no news.
    void Spawn(awaitable<void> task) { asio::co_spawn(context, std::move(task), asio::detached); }

    // Errors come back as codes, since an exception would end this task and with it all accepting.
    // Without the pause, a lasting error would keep the loop spinning.
    awaitable<void> Accept() {
        for (asio::steady_timer pause(context);;) {
            boost::system::error_code error;
            tcp::socket socket = co_await acceptor.async_accept(asio::redirect_error(use_awaitable, error));
            if (!error) {
                Admit(std::move(socket));
            } else {
                // Most likely out of descriptors, until some client leaves.
                pause.expires_after(100ms);
                co_await pause.async_wait(use_awaitable);
            }
        }
    }

    // The period counts from the end of one action to the start of the next, so a slow action puts
    // the later ones off.
    awaitable<void> Repeat(std::chrono::milliseconds period, std::function<void()> action) {
        for (asio::steady_timer timer(context);;) {
            timer.expires_after(period);
            co_await timer.async_wait(use_awaitable);
            Guarded(action);
        }
    }

    // Waits on a duplicate, because the stream closes the descriptor it holds and the original
    // belongs to the caller. The action has to read what is there, as ResultChecker::TakeVerdicts
    // does; otherwise the descriptor is still readable and the action runs again at once.
    awaitable<void> Watch(int descriptor, std::function<void()> action) {
        for (asio::posix::stream_descriptor copy(context, dup(descriptor));;) {
            co_await copy.async_wait(asio::posix::stream_descriptor::wait_read, use_awaitable);
            Guarded(action);
        }
    }

    /// Closes the WebSockets that have been given their time to sign in. An HTTP request's stream keeps its own time.
    void Sweep() {
        const auto due = Clock::now() - std::chrono::duration_cast<Clock::duration>(limits.signInWithin);
        for (const auto& [id, connection] : connections)
            if (connection->isWebSocket && !connection->trusted && connection->opened < due)
                connection->Close();
    }

    Handlers handlers;
    ConnectionLimits limits;
    bool loopbackOnly = false;
    // The hint says that one thread runs the loop. The acceptor below is built on the context, so
    // it must be declared after it.
    asio::io_context context{1};
    tcp::acceptor acceptor{context};
    /// Every open TCP connection, whatever it speaks.
    std::map<ConnectionId, std::shared_ptr<Connection>> connections;
    /// Declared after the context, so that its threads are done before the context ends.
    asio::thread_pool readers{2};

private:
    void Admit(tcp::socket socket) {
        boost::system::error_code error;
        const tcp::endpoint remote = socket.remote_endpoint(error);
        // The client may have gone already. Returning, here or below, destroys the socket and so
        // closes it.
        if (error)
            return;
        std::string address = remote.address().to_string();
        // Behind a loopback address, clients of a local proxy all seem to come from one address,
        // so a limit per address would be shared by everybody.
        if (const auto held = m_PerAddress.find(address);
            !loopbackOnly && held != m_PerAddress.end() && held->second >= limits.connectionsPerAddress)
            return;
        if (connections.size() >= limits.connections && !Evict())
            return;
        // Serve takes this back when the connection ends, so nothing between here and Spawn may
        // return early.
        ++m_PerAddress[address];
        const ConnectionId id = ++m_LastConnection;
        const auto connection = std::make_shared<Connection>(beast::tcp_stream(std::move(socket)), std::move(address));
        connections[id] = connection;
        Spawn(Serve(id, connection));
    }

    /// Makes room by closing the oldest connection that has not signed in. False if every one has.
    bool Evict() {
        // Ids only rise and the map is ordered by them, so the first match is the oldest. Sockets
        // already closed are passed over: they wait for Serve to remove them, and closing one
        // again would make no room. HTTP requests never sign in, so they can be chosen too.
        const auto oldest = std::ranges::find_if(connections, [](const auto& entry) {
            return !entry.second->trusted && beast::get_lowest_layer(entry.second->stream).socket().is_open();
        });
        if (oldest == connections.end())
            return false;
        oldest->second->Close();
        return true;
    }

    // Holds its own share of the connection, which Talk and Converse use by reference for as long
    // as they run.
    awaitable<void> Serve(ConnectionId id, std::shared_ptr<Connection> connection) {
        try {
            co_await Talk(id, connection);
        } catch (const std::exception&) {
            // The client has gone, or broken the rules of HTTP or WebSocket.
        }
        // Addresses with no connection left are erased, or the map would grow with each new
        // address.
        if (const auto held = m_PerAddress.find(connection->address); held != m_PerAddress.end() && --held->second == 0)
            m_PerAddress.erase(held);
        connections.erase(id);
    }

    awaitable<void> Talk(ConnectionId id, const std::shared_ptr<Connection>& connection) {
        beast::tcp_stream& stream = connection->stream.next_layer();
        stream.socket().set_option(tcp::no_delay(true));
        // The header has to arrive within the time allowed for signing in.
        stream.expires_after(std::chrono::duration_cast<Clock::duration>(limits.signInWithin));
        beast::flat_buffer buffer;
        http::request_parser<http::string_body> parser;
        parser.body_limit(MaxHttpBodyBytes);
        co_await http::async_read_header(stream, buffer, parser, use_awaitable);

        if (beast::websocket::is_upgrade(parser.get())) {
            co_await Converse(id, connection, parser.release());
        } else {
            stream.expires_after(HttpLimit);
            // The same buffer and parser go on from the header, as the buffer may already hold the
            // beginning of the body.
            co_await http::async_read(stream, buffer, parser, use_awaitable);
            co_await Answer(stream, parser.release());
        }
    }

    awaitable<void> Answer(beast::tcp_stream& stream, BeastRequest request) {
        // Stays a 500 if the handler returns no work to do.
        HttpResponse answer{.status = 500};
        // Reading the request happens away from the loop, and the answer back on it.
        const HttpAnswer work = co_await asio::co_spawn(
            readers,
            [this, plain = Unwrap(std::move(request))]() mutable -> awaitable<HttpAnswer> {
                HttpAnswer next;
                // Runs on one of two reader threads, possibly beside another request's onHttp and
                // the handlers on the loop, so what it touches must bear that. The work that it
                // returns runs on the loop.
                Guarded([&] { next = handlers.onHttp(std::move(plain)); });
                co_return next;
            },
            use_awaitable);
        if (work)
            Guarded([&] { answer = work(); });
        http::response<http::string_body> response;
        response.result(answer.status);
        response.keep_alive(false);
        response.set(http::field::content_type, answer.contentType);
        response.body() = std::move(answer.body);
        // Sets the length from the body, so it has to come after the body is filled in.
        response.prepare_payload();
        co_await http::async_write(stream, response, use_awaitable);
    }

    awaitable<Json> Read(std::string text) {
        if (text.size() <= ReadInPlaceBytes)
            co_return Protocol::Decode(text);
        co_return co_await asio::co_spawn(
            readers, [text = std::move(text)]() -> awaitable<Json> { co_return Protocol::Decode(text); },
            use_awaitable);
    }

    awaitable<void> Converse(ConnectionId id, const std::shared_ptr<Connection>& connection, BeastRequest upgrade) {
        const std::optional<ServerAddress> reachedAt = AddressOf(upgrade);
        if (!reachedAt)
            co_return;
        // The WebSocket keeps its own time from here; the deadline that Talk set for the header
        // would otherwise cut the conversation short.
        connection->stream.next_layer().expires_never();
        connection->stream.set_option(beast::websocket::stream_base::timeout{HttpLimit, SilenceLimit, true});
        connection->stream.read_message_max(Protocol::MaxMessageBytes);
        co_await connection->stream.async_accept(upgrade, use_awaitable);

        // Set after the handshake, since Send drops messages until then, and before onOpened, so
        // that the handler can already send.
        connection->isWebSocket = true;
        Guarded([&] { handlers.onOpened(id, *reachedAt); });
        for (beast::flat_buffer buffer;; buffer.clear()) {
            boost::system::error_code error;
            co_await connection->stream.async_read(buffer, asio::redirect_error(use_awaitable, error));
            if (error)
                break;
            // The next message is not read until this one is decoded and handled, so a long one
            // decoded on another thread is not overtaken by a short one behind it.
            const Json message = co_await Read(beast::buffers_to_string(buffer.data()));
            Guarded([&] { handlers.onMessage(id, message); });
        }
        connection->Close();
        // Cleared first, so that whatever onClosed sends to this id is dropped.
        connection->isWebSocket = false;
        Guarded([&] { handlers.onClosed(id); });
    }

    ConnectionId m_LastConnection = 0;
    /// How many connections each address holds.
    std::map<std::string, size_t> m_PerAddress;
};

// A try block around the whole constructor, to catch what building the loop throws, such as for a
// port already in use.
Listener::Listener(const ServerAddress& address, const ConnectionLimits& limits) try
    : m_Loop(std::make_unique<Loop>(address, limits)) {
} catch (const boost::system::system_error& error) {
    throw std::runtime_error(fmt::format("Cannot listen on {}: {}", address.HostAndPort(), error.code().message()));
}

// Defined here, where Loop is complete and can be destroyed.
Listener::~Listener() = default;

// Asked of the socket itself, so it is the real port even when port 0 left the choice to the
// system.
std::uint16_t Listener::Port() const {
    return m_Loop->acceptor.local_endpoint().port();
}

bool Listener::OnLoopbackOnly() const {
    return m_Loop->loopbackOnly;
}

// An id whose connection has gone is ignored, so callers need not keep track of closings.
void Listener::Send(ConnectionId id, std::string text) {
    const auto entry = m_Loop->connections.find(id);
    if (entry == m_Loop->connections.end() || !entry->second->isWebSocket)
        return;
    Connection& connection = *entry->second;
    connection.outboxBytes += text.size();
    // The limit is 4194304 bytes, counting the message being written: with 4194300 waiting, 10
    // more close the connection.
    if (connection.outboxBytes > MaxOutboxBytes)
        return connection.Close();
    connection.outbox.push_back(std::move(text));
    if (connection.outbox.size() == 1)
        m_Loop->Spawn(WriteOutbox(entry->second));
}

// Only starts the closing: onClosed follows later, when the pending read in Converse fails.
void Listener::Close(ConnectionId id) {
    if (const auto entry = m_Loop->connections.find(id); entry != m_Loop->connections.end())
        entry->second->Close();
}

// Exempts the connection from both Sweep and Evict.
void Listener::Trust(ConnectionId id) {
    if (const auto entry = m_Loop->connections.find(id); entry != m_Loop->connections.end())
        entry->second->trusted = true;
}

// Its time to sign in still counts from when it was accepted, so an old connection is closed at
// the next sweep unless it is trusted again before.
void Listener::Distrust(ConnectionId id) {
    if (const auto entry = m_Loop->connections.find(id); entry != m_Loop->connections.end())
        entry->second->trusted = false;
}

void Listener::Every(std::chrono::milliseconds period, std::function<void()> action) {
    m_Loop->Spawn(m_Loop->Repeat(period, std::move(action)));
}

void Listener::WhenReadable(int descriptor, std::function<void()> action) {
    m_Loop->Spawn(m_Loop->Watch(descriptor, std::move(action)));
}

// Blocks until Stop, and the calling thread becomes the loop's. The handlers are in place before
// anything is accepted.
void Listener::Run(Handlers handlers) {
    m_Loop->handlers = std::move(handlers);
    asio::signal_set signals(m_Loop->context, SIGINT, SIGTERM);
    signals.async_wait([this](auto&&...) { Stop(); });
    m_Loop->Spawn(m_Loop->Accept());
    Every(std::chrono::duration_cast<std::chrono::milliseconds>(SweepPeriod), [this] { m_Loop->Sweep(); });
    m_Loop->context.run();
}

// Run returns once the step under way is done; tasks still waiting are not resumed.
void Listener::Stop() {
    m_Loop->context.stop();
}

} // namespace Stonefray::Server
