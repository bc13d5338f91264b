#include "dev/LossyForwarder.h"

#include "dev/Loopback.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <map>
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
constexpr size_t LargestDatagram = 65'536;

int OpenSocket() {
    const int descriptor = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    sockaddr_in address = Loopback(0);
    if (descriptor < 0 || bind(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        throw std::system_error(errno, std::generic_category(), "cannot open a UDP socket on loopback");
    return descriptor;
}

std::uint16_t PortOf(int descriptor) {
    sockaddr_in address{};
    socklen_t length = sizeof address;
    getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &length);
    return ntohs(address.sin_port);
}

struct Held {
    Clock::time_point due;
    int socket;
    sockaddr_in to;
    std::vector<std::byte> data;

    bool operator>(const Held& other) const { return due > other.due; }
};

/// Keyed by a game's address and port.
using GameKey = std::pair<std::uint32_t, std::uint16_t>;

} // namespace

LossyForwarder::LossyForwarder(const Options& options)
    : m_Options(options), m_Loss(options.loss), m_Delay(options.delay.count()) {
    m_Socket = OpenSocket();
    m_Port = PortOf(m_Socket);
}

void LossyForwarder::Start(std::uint16_t relayPort) {
    if (m_Thread.joinable())
        throw std::logic_error("the forwarder has already started");
    m_Thread = std::thread(&LossyForwarder::Run, this, relayPort);
}

LossyForwarder::~LossyForwarder() {
    m_Stopping = true;
    if (m_Thread.joinable())
        m_Thread.join();
    close(m_Socket);
}

void LossyForwarder::Run(std::uint16_t relayPort) {
    const Options& options = m_Options;
    std::mt19937 random(options.seed);
    std::bernoulli_distribution lost;
    const sockaddr_in relay = Loopback(relayPort);
    const Clock::time_point end = Clock::now() + options.lifetime;
    std::map<GameKey, int> towardsRelay;
    std::map<int, sockaddr_in> gameOf;
    std::priority_queue<Held, std::vector<Held>, std::greater<>> held;
    std::vector<std::byte> buffer(LargestDatagram);

    const auto pass = [&](int socket, const sockaddr_in& to, size_t size) {
        if (lost(random, std::bernoulli_distribution::param_type(std::clamp(m_Loss.load(), 0.0, 1.0))) ||
            held.size() >= MostHeldBack) {
            ++m_Dropped;
            return;
        }
        held.push({Clock::now() + std::chrono::milliseconds(m_Delay.load()), socket, to,
                   std::vector<std::byte>(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(size))});
    };

    while (!m_Stopping && Clock::now() < end) {
        for (; !held.empty() && held.top().due <= Clock::now(); held.pop()) {
            const Held& datagram = held.top();
            sendto(datagram.socket, datagram.data.data(), datagram.data.size(), 0,
                   reinterpret_cast<const sockaddr*>(&datagram.to), sizeof datagram.to);
            ++m_Forwarded;
        }
        std::vector<pollfd> watched{{.fd = m_Socket, .events = POLLIN}};
        for (const auto& [key, socket] : towardsRelay)
            watched.push_back({.fd = socket, .events = POLLIN});
        using std::chrono::milliseconds;
        constexpr milliseconds LongestSleep{20};
        const milliseconds sleep = held.empty()
                                       ? LongestSleep
                                       : std::clamp(std::chrono::ceil<milliseconds>(held.top().due - Clock::now()),
                                                    milliseconds(0), LongestSleep);
        if (poll(watched.data(), watched.size(), static_cast<int>(sleep.count())) <= 0)
            continue;

        for (const pollfd& each : watched) {
            if (!(each.revents & POLLIN))
                continue;
            sockaddr_in from{};
            socklen_t length = sizeof from;
            const ssize_t size =
                recvfrom(each.fd, buffer.data(), buffer.size(), 0, reinterpret_cast<sockaddr*>(&from), &length);
            // Only loopback takes part, on either side.
            if (size < 0 || from.sin_addr.s_addr != htonl(INADDR_LOOPBACK))
                continue;
            if (each.fd == m_Socket) {
                int& socket = towardsRelay[{from.sin_addr.s_addr, from.sin_port}];
                if (socket == 0) {
                    socket = OpenSocket();
                    gameOf[socket] = from;
                }
                pass(socket, relay, static_cast<size_t>(size));
            } else if (from.sin_port == relay.sin_port) {
                pass(m_Socket, gameOf.at(each.fd), static_cast<size_t>(size));
            }
        }
    }
    for (const auto& [key, socket] : towardsRelay)
        close(socket);
}

} // namespace Stonefray
