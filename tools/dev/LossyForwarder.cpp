/*
 * Runs one thread that relays datagrams between many games and one relay while imitating a bad
 * network. What a game sends arrives on the shared socket and leaves by a socket kept for that
 * game; answers come back to that socket and leave by the shared one. Each datagram is either
 * dropped or copied into a queue ordered by the time it is due. The routes and the queue belong to
 * the thread alone, while the loss, the delay, the tallies and the stop flag are atomics that
 * other threads may touch as it runs.
 */
#include "dev/LossyForwarder.h"

#include "dev/Loopback.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <memory>
#include <queue>
#include <random>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace Stonefray {
namespace {

using Clock = std::chrono::steady_clock;

/// More than this many datagrams held back at once means that something floods the forwarder.
constexpr size_t MostHeldBack = 100'000;
// The length field of UDP has 16 bits, so a buffer of this size never cuts a datagram short.
constexpr size_t LargestDatagram = 65'536;

// The socket was bound to port 0, for which the system picks a free port; this asks which one it
// was.
std::uint16_t PortOf(int descriptor) {
    sockaddr_in address{};
    socklen_t length = sizeof address;
    getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &length);
    return ntohs(address.sin_port);
}

/// Keyed by a game's address and port.
using GameKey = std::pair<std::uint32_t, std::uint16_t>;

} // namespace

// Non-blocking, because a datagram that poll announced can still be gone by the time it is read,
// and waiting for another would stall every route.
LossyForwarder::Socket::Socket() : m_Descriptor(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)) {
    sockaddr_in address = Loopback(0);
    if (m_Descriptor < 0 || bind(m_Descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        // Kept before close, which may overwrite errno. The destructor does not run for a
        // constructor that throws, so the descriptor has to be closed here.
        const int error = errno;
        if (m_Descriptor >= 0)
            close(m_Descriptor);
        throw std::system_error(error, std::generic_category(), "cannot open a UDP socket on loopback");
    }
}

LossyForwarder::Socket::~Socket() {
    close(m_Descriptor);
}

// The port is read from the socket, so m_Socket has to stay declared before m_Port: members are
// initialised in the order of their declaration.
LossyForwarder::LossyForwarder(const Options& options)
    : m_Options(options), m_Loss(options.loss), m_Delay(options.delay.count()), m_Port(PortOf(m_Socket.Descriptor())) {}

void LossyForwarder::Start(std::uint16_t relayPort) {
    // The thread stays joinable until the destructor joins it, so a second start throws even after
    // the lifetime has run out.
    if (m_Thread.joinable())
        throw std::logic_error("the forwarder has already started");
    m_Thread = std::thread(&LossyForwarder::Run, this, relayPort);
}

LossyForwarder::~LossyForwarder() {
    // Set before the join, or the join could last for the rest of the lifetime. The loop sleeps at
    // most 20 ms at a time and so notices it soon.
    m_Stopping = true;
    if (m_Thread.joinable())
        m_Thread.join();
}

void LossyForwarder::Run(std::uint16_t relayPort) {
    /// Where a game's datagrams leave towards the relay, and where the relay's answers to it come in.
    struct Route {
        std::shared_ptr<const Socket> socket;
        sockaddr_in game;
        Clock::time_point lastUsed;
    };
    /// A datagram keeps the socket that it leaves by until it has left.
    struct Held {
        Clock::time_point due;
        std::shared_ptr<const Socket> socket;
        sockaddr_in to;
        std::vector<std::byte> data;

        // With std::greater this puts the earliest due time on top of the queue. A shorter delay
        // lets a later datagram overtake: one held at 0 ms for 200 ms leaves after one held at 100
        // ms for 50 ms.
        bool operator>(const Held& other) const { return due > other.due; }
    };

    const Options& options = m_Options;
    std::mt19937 random(options.seed);
    std::bernoulli_distribution lost;
    const sockaddr_in relay = Loopback(relayPort);
    const Clock::time_point end = Clock::now() + options.lifetime;
    std::map<GameKey, Route> routes;
    std::priority_queue<Held, std::vector<Held>, std::greater<>> held;
    std::vector<std::byte> buffer(LargestDatagram);
    // The forwarder's own socket outlives this thread.
    const std::shared_ptr<const Socket> own(&m_Socket, [](const Socket*) {});

    // Decides the fate of the datagram now in the buffer. The loss is read afresh each time and
    // clamped, as a probability has to lie between 0 and 1. The data is copied because the next
    // receive overwrites the buffer.
    const auto pass = [&](const std::shared_ptr<const Socket>& socket, const sockaddr_in& to, size_t size) {
        if (lost(random, std::bernoulli_distribution::param_type(std::clamp(m_Loss.load(), 0.0, 1.0))) ||
            held.size() >= MostHeldBack) {
            ++m_Dropped;
            return;
        }
        held.push({Clock::now() + std::chrono::milliseconds(m_Delay.load()), socket, to,
                   std::vector<std::byte>(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(size))});
    };

    while (!m_Stopping && Clock::now() < end) {
        const Clock::time_point now = Clock::now();
        // The reference to the top stays valid until the loop's own pop, which comes after the
        // send.
        for (; !held.empty() && held.top().due <= now; held.pop()) {
            const Held& datagram = held.top();
            sendto(datagram.socket->Descriptor(), datagram.data.data(), datagram.data.size(), 0,
                   reinterpret_cast<const sockaddr*>(&datagram.to), sizeof datagram.to);
            ++m_Forwarded;
        }
        // Comes before the pointers to routes are gathered below, since erasing would leave them
        // dangling. A datagram still held shares the socket, which closes once the last of them
        // lets go.
        std::erase_if(routes, [&](const auto& entry) { return now - entry.second.lastUsed > options.forgetGameAfter; });

        // The two lists run in parallel: entry 0 is the shared socket, marked by a null route, and
        // the rest are the games' sockets.
        std::vector<pollfd> watched{{.fd = m_Socket.Descriptor(), .events = POLLIN}};
        std::vector<Route*> routeOf{nullptr};
        for (auto& [key, route] : routes) {
            watched.push_back({.fd = route.socket->Descriptor(), .events = POLLIN});
            routeOf.push_back(&route);
        }
        using std::chrono::milliseconds;
        constexpr milliseconds LongestSleep{20};
        // Rounded up, because rounding down would wake the loop too early and have it spin: 3.4 ms
        // becomes 4. A wait of 150 ms is cut to 20, so that the stop flag and the lifetime are
        // still looked at.
        const milliseconds sleep = held.empty() ? LongestSleep
                                                : std::clamp(std::chrono::ceil<milliseconds>(held.top().due - now),
                                                             milliseconds(0), LongestSleep);
        // A timeout and a failed or interrupted poll are treated alike: the loop goes round and
        // sends what has become due.
        if (poll(watched.data(), watched.size(), static_cast<int>(sleep.count())) <= 0)
            continue;

        for (size_t i = 0; i < watched.size(); ++i) {
            // Takes one datagram from each ready socket per round. If more are waiting, the next
            // poll returns at once.
            if (!(watched[i].revents & POLLIN))
                continue;
            sockaddr_in from{};
            socklen_t length = sizeof from;
            const ssize_t size =
                recvfrom(watched[i].fd, buffer.data(), buffer.size(), 0, reinterpret_cast<sockaddr*>(&from), &length);
            // Only loopback takes part, on either side.
            if (size < 0 || from.sin_addr.s_addr != htonl(INADDR_LOOPBACK))
                continue;
            if (Route* route = routeOf[i]) {
                // Only the relay may answer on a game's socket; a datagram from another port is
                // ignored. Both ports are in network byte order, so they compare directly.
                if (from.sin_port == relay.sin_port) {
                    route->lastUsed = Clock::now();
                    pass(own, route->game, static_cast<size_t>(size));
                }
                continue;
            }
            // Looking up an unknown game inserts an empty route, which its null socket gives away.
            // The insertion leaves the pointers in routeOf valid, as a map does not move its
            // entries. The new socket is watched from the next round on.
            Route& route = routes[{from.sin_addr.s_addr, from.sin_port}];
            if (!route.socket)
                route = {std::make_shared<const Socket>(), from};
            // Also needed for a new route, whose time would otherwise be the clock's zero and
            // could have it forgotten in the next round.
            route.lastUsed = Clock::now();
            pass(route.socket, relay, static_cast<size_t>(size));
        }
    }
}

} // namespace Stonefray
