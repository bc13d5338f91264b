// What a relay sends a game, as a real ENet connection on loopback carries it: the input is one frame, of any kind.
// A packet frame is then read as the game reads its payload. The relay behind the connection is this target's own,
// and it greets the game as the true one would before the first input.

#include "PacketChecks.h"
#include "engine/core/Log.h"
#include "platform/relay/EnetHost.h"
#include "platform/relay/RelayClient.h"

#include <sys/socket.h>

#include <netinet/in.h>

#include <algorithm>
#include <chrono>
#include <memory>

using namespace Stonefray;

namespace {

using RelayProtocol::Frame;
using RelayProtocol::ToByte;

/// Follows each input, so that the target knows when the game has handled it: nothing else answers.
constexpr std::uint8_t MarkerOpCode = 0xff;
/// A busy machine can stall a run for a while; an input that goes unheard for this long (well within the time that
/// the fuzzer allows an input) is taken as lost, and the next input connects afresh.
constexpr auto Patience = std::chrono::seconds(3);

std::uint16_t PortOf(int socket) {
    sockaddr_in address{};
    socklen_t length = sizeof address;
    getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
    return ntohs(address.sin_port);
}

class Loopback {
public:
    Loopback() {
        client.Configure({.Host = "127.0.0.1",
                          .Port = PortOf(relay.Socket()),
                          .AccessToken = "token",
                          .OnPlayerConnected = Callback<int>::Unowned([this](int) { CheckPeers(); }),
                          .OnPlayerDisconnected = Callback<int>::Unowned([this](int) { CheckPeers(); }),
                          .OnReady = Callback<bool>::Unowned([this](bool ready) { m_Ready = ready; }),
                          .OnPacket = Callback<const RelayPacket&>::Unowned(
                              [this](const RelayPacket& packet) { OnPacket(packet); })});
        client.Connect();
        Pump([&] {
            while (const auto event = relay.Poll())
                if (event->type == EnetHost::Event::Type::Received && !event->frame.empty() &&
                    event->frame[0] == ToByte(Frame::Hello)) {
                    m_Game = event->connection;
                    relay.Send(m_Game, RelayDelivery::Reliable,
                               std::vector<std::uint8_t>{ToByte(Frame::Welcome), 1, 2});
                    relay.Flush();
                }
            return m_Ready;
        });
        Fuzz::Require(m_Ready, "the game did not join its relay on loopback");
    }

    bool Ready() const { return m_Ready && client.State() == RelayState::ReliableAndFast; }

    void Deliver(ByteSpan frame) {
        relay.Send(m_Game, RelayDelivery::Reliable, frame);
        ++m_Sent;
        std::vector<std::uint8_t> marker{ToByte(Frame::Packet), MarkerOpCode, 0};
        marker.insert(marker.end(), reinterpret_cast<const std::uint8_t*>(&m_Sent),
                      reinterpret_cast<const std::uint8_t*>(&m_Sent) + sizeof m_Sent);
        relay.Send(m_Game, RelayDelivery::Reliable, marker);
        relay.Flush();
        const bool heard = Pump([&] {
            while (relay.Poll()) {
            }
            return m_Heard == m_Sent || !m_Ready;
        });
        m_Ready = m_Ready && heard;
    }

private:
    template <class Condition>
    bool Pump(Condition&& done) {
        const auto deadline = std::chrono::steady_clock::now() + Patience;
        while (std::chrono::steady_clock::now() < deadline) {
            client.Update();
            if (done())
                return true;
        }
        return false;
    }

    void CheckPeers() const {
        std::vector<int> peers = client.ActivePeers();
        std::ranges::sort(peers);
        Fuzz::Require(std::ranges::adjacent_find(peers) == peers.end(), "a peer that is in the room twice");
    }

    void OnPacket(const RelayPacket& packet) {
        if (packet.OpCode == MarkerOpCode && packet.Sender == 0 && packet.Payload.size() == sizeof m_Heard) {
            std::ranges::copy(packet.Payload, reinterpret_cast<std::uint8_t*>(&m_Heard));
            return;
        }
        Fuzz::CheckPacket(packet.OpCode, packet.Payload);
    }

    EnetHost relay{"127.0.0.1", 0};
    RelayClient client;
    EnetHost::ConnectionId m_Game = 0;
    bool m_Ready = false;
    std::uint64_t m_Sent = 0;
    std::uint64_t m_Heard = 0;
};

std::unique_ptr<Loopback> s_Loopback;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Log::SetConsoleLevel(LogType::Exception);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0 || size > RelayProtocol::MaxFrameBytes)
        return 0;
    if (!s_Loopback || !s_Loopback->Ready()) {
        s_Loopback.reset();
        s_Loopback = std::make_unique<Loopback>();
    }
    s_Loopback->Deliver(ByteSpan(data, size));
    return 0;
}
