// What players send the server's relay, over real ENet connections on loopback: two players hold the two seats of a
// match, and the input is one frame from either (the first byte chooses which). Whatever the relay passes on to the
// other player must be a packet frame with a player's op code, stamped with its true sender.

#include "FuzzInput.h"
#include "engine/core/Log.h"
#include "platform/relay/EnetHost.h"
#include "server/match/Relay.h"

#include <sys/socket.h>

#include <netinet/in.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <memory>

using namespace Stonefray;

namespace {

using RelayProtocol::Frame;
using RelayProtocol::ToByte;

constexpr std::string_view MatchId = "match";
/// A keep-alive, which the relay passes on unread: it follows each input, so that the target knows when the relay
/// has handled it.
constexpr std::uint8_t MarkerOpCode = 44;
constexpr std::array<std::uint8_t, 4> PlayerOpCodes{42, 44, 45, 46};
/// A busy machine can stall a run for a while; an input that goes unheard for this long (well within the time that
/// the fuzzer allows an input) is taken as lost, and the next input seats the players afresh.
constexpr auto Patience = std::chrono::seconds(3);

std::uint16_t PortOf(int socket) {
    sockaddr_in address{};
    socklen_t length = sizeof address;
    getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
    return ntohs(address.sin_port);
}

struct Player {
    int peerId = 0;
    EnetHost host;
    EnetHost::ConnectionId relay = 0;
    bool welcomed = false;
    std::uint64_t sent = 0;
    std::uint64_t heard = 0;
};

class Loopback {
public:
    Loopback() {
        for (Player& player : m_Players) {
            player.relay = player.host.Connect("127.0.0.1", PortOf(m_Relay.Socket()));
            Fuzz::Require(Pump([&] { return player.welcomed; }), "a player could not take a seat on loopback");
        }
    }

    bool Ready() const { return m_Ready; }

    void Deliver(int from, std::span<const std::uint8_t> frame) {
        Player& sender = m_Players[from];
        Player& other = m_Players[1 - from];
        sender.host.Send(sender.relay, RelayDelivery::Reliable, frame);
        // The marker goes to the other player, who alone can tell that it has passed.
        ++sender.sent;
        std::vector<std::uint8_t> marker{ToByte(Frame::Packet), MarkerOpCode, RelayProtocol::TargetBit(other.peerId)};
        marker.insert(marker.end(), reinterpret_cast<const std::uint8_t*>(&sender.sent),
                      reinterpret_cast<const std::uint8_t*>(&sender.sent) + sizeof sender.sent);
        sender.host.Send(sender.relay, RelayDelivery::Reliable, marker);
        sender.host.Flush();
        // A frame that costs a player its seat ends this match; the next input starts another.
        m_Ready = Pump([&] { return sender.heard == sender.sent; });
        m_Relay.Update();
    }

private:
    template <class Condition>
    bool Pump(Condition&& done) {
        const auto deadline = std::chrono::steady_clock::now() + Patience;
        while (std::chrono::steady_clock::now() < deadline) {
            m_Relay.Receive();
            for (Player& player : m_Players)
                Hear(player);
            if (done())
                return true;
        }
        return false;
    }

    void Hear(Player& player) {
        while (const auto event = player.host.Poll()) {
            if (event->type == EnetHost::Event::Type::Connected) {
                const std::string token = std::string(MatchId) + '/' + std::to_string(player.peerId);
                std::vector<std::uint8_t> hello{ToByte(Frame::Hello)};
                hello.insert(hello.end(), token.begin(), token.end());
                player.host.Send(player.relay, RelayDelivery::Reliable, hello);
                player.host.Flush();
            } else if (event->type == EnetHost::Event::Type::Received) {
                OnFrame(player, event->frame);
            }
        }
    }

    void OnFrame(Player& receiver, const std::vector<std::uint8_t>& frame) {
        Fuzz::Require(!frame.empty(), "an empty frame from the relay");
        const auto kind = static_cast<Frame>(frame[0]);
        if (kind == Frame::Welcome) {
            receiver.welcomed = true;
            return;
        }
        if (kind != Frame::Packet)
            return;
        Fuzz::Require(frame.size() >= RelayProtocol::PacketHeaderBytes, "a packet frame without its header");
        if (frame[2] == RelayProtocol::ServerPeerId)
            return;
        Player& sender = m_Players[receiver.peerId == 1 ? 1 : 0];
        Fuzz::Require(frame[2] == sender.peerId, "a packet stamped with a sender that did not send it");
        Fuzz::Require(std::ranges::count(PlayerOpCodes, frame[1]) == 1,
                      "a packet passed on with an op code of the relay's");
        if (frame[1] == MarkerOpCode && frame.size() == RelayProtocol::PacketHeaderBytes + sizeof sender.heard)
            std::copy(frame.begin() + RelayProtocol::PacketHeaderBytes, frame.end(),
                      reinterpret_cast<std::uint8_t*>(&sender.heard));
    }

    /// Kept for the checks of results, which this target does not make.
    Server::RelayedTurns m_Turns;
    Server::Relay m_Relay{"127.0.0.1", 0,
                          [](std::string_view token) -> std::optional<Server::Seat> {
                              for (const int peerId : {1, 2})
                                  if (token == std::string(MatchId) + '/' + std::to_string(peerId))
                                      return Server::Seat{std::string(MatchId), peerId};
                              return std::nullopt;
                          },
                          m_Turns, std::chrono::seconds(45)};
    std::array<Player, 2> m_Players{Player{.peerId = 1}, Player{.peerId = 2}};
    bool m_Ready = true;
};

std::unique_ptr<Loopback> s_Loopback;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Log::SetConsoleLevel(LogType::Exception);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2 || size > RelayProtocol::MaxFrameBytes)
        return 0;
    if (!s_Loopback || !s_Loopback->Ready()) {
        s_Loopback.reset();
        s_Loopback = std::make_unique<Loopback>();
    }
    s_Loopback->Deliver(data[0] % 2, std::span<const std::uint8_t>(data + 1, size - 1));
    return 0;
}
