#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>

namespace Stonefray {

/// Passes UDP datagrams between the games and a relay on loopback, as a poor network would: it drops a share of them
/// each way and holds each of the others back for a while. Every game gets a socket of its own towards the relay, so
/// that the relay tells them apart as it would on a real network.
class LossyForwarder {
public:
    struct Options {
        /// The share of datagrams lost, in each direction, from 0 to 1.
        double loss = 0;
        std::chrono::milliseconds delay{0};
        std::uint32_t seed = 1;
        /// It stops forwarding after this long, whatever happens to the process that runs it.
        std::chrono::seconds lifetime{std::chrono::hours(6)};
        /// A game's socket towards the relay is closed once neither side has used it for this long: a game that
        /// reconnects does so from a new port, and the relay has long dropped a connection that was silent for this
        /// long.
        std::chrono::milliseconds forgetGameAfter{std::chrono::minutes(1)};
    };
    struct Tally {
        std::uint64_t forwarded = 0, dropped = 0;
    };

    /// Listens on a free port of 127.0.0.1 at once; forwards once started.
    explicit LossyForwarder(const Options& options);
    LossyForwarder(const LossyForwarder&) = delete;
    LossyForwarder& operator=(const LossyForwarder&) = delete;
    ~LossyForwarder();

    std::uint16_t Port() const { return m_Port; }
    /// Forwards to the relay on that port of 127.0.0.1. Once only.
    void Start(std::uint16_t relayPort);
    bool HasStarted() const { return m_Thread.joinable(); }
    Tally Counts() const { return {m_Forwarded, m_Dropped}; }
    /// Worsens or mends the network from the next datagram on; what is already held back keeps its time.
    void SetConditions(double loss, std::chrono::milliseconds delay) {
        m_Loss = loss;
        m_Delay = delay.count();
    }

private:
    /// A UDP socket on loopback, closed with it.
    class Socket {
    public:
        /// On a free port.
        Socket();
        Socket(const Socket&) = delete;
        Socket& operator=(const Socket&) = delete;
        ~Socket();
        int Descriptor() const { return m_Descriptor; }

    private:
        int m_Descriptor = -1;
    };

    void Run(std::uint16_t relayPort);

    Options m_Options;
    std::atomic<double> m_Loss;
    std::atomic<std::chrono::milliseconds::rep> m_Delay;
    Socket m_Socket;
    std::uint16_t m_Port = 0;
    std::atomic<bool> m_Stopping = false;
    std::atomic<std::uint64_t> m_Forwarded = 0, m_Dropped = 0;
    std::thread m_Thread;
};

} // namespace Stonefray
