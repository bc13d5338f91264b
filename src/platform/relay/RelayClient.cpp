#include "platform/relay/RelayClient.h"

#include "engine/core/Log.h"
#include "platform/relay/EnetHost.h"

#include <algorithm>

namespace Stonefray {
namespace {

using namespace RelayProtocol;

/// Two round trips, with room for ENet to resend each step of the handshake twice: on a poor network, with 600 ms
/// round trips and 40% loss each way, a shorter attempt usually fails, and a fresh one starts the handshake again.
/// After that a fresh attempt is quicker than ENet's doubling pauses.
constexpr std::chrono::milliseconds ConnectLimit{5000};
/// How long an attempt whose connection is made waits from then for its welcome. The relay takes the connection as
/// made only once our answer to the last step of the handshake reaches it, and discards our hello until then; ENet
/// repeats that step less and less often, and at 40% loss each way it is still unanswered after five seconds one time
/// in twenty. An attempt given up then would begin the whole handshake again.
constexpr std::chrono::milliseconds LinkedLimit{10000};
/// The owner reconnects sooner, but only from a relay that has acknowledged it at least once.
constexpr std::chrono::seconds SilenceLimit{6};
/// Until the welcome comes, the hello is sent again this often besides ENet's own resends, which wait longer each
/// time: at 40% loss each way a hello and its welcome both arrive only one time in three, so an attempt needs many
/// tries in its time. The relay answers each with the welcome again.
constexpr std::chrono::milliseconds HelloRepeat{500};

} // namespace

std::string_view ToString(RelayState state) {
    constexpr std::array names{"Disconnected", "Connecting", "ReliableOnly", "ReliableAndFastSend", "ReliableAndFast"};
    return names.at(static_cast<size_t>(state));
}

RelayClient::RelayClient() = default;
RelayClient::~RelayClient() = default;

void RelayClient::Configure(Configuration configuration) {
    Disconnect();
    m_Configuration = std::move(configuration);
}

void RelayClient::Connect() {
    if (!m_Configuration) {
        Log::Info("The relay cannot connect: it has not been configured");
        return;
    }
    if (m_State != RelayState::Disconnected)
        return;
    // A new socket each time, so that nothing meant for the last connection can reach this one.
    m_Host = std::make_unique<EnetHost>();
    m_Relay = m_Host->Connect(m_Configuration->Host, static_cast<std::uint16_t>(m_Configuration->Port));
    m_Host->Flush();
    m_State = RelayState::Connecting;
    m_Deadline = std::chrono::steady_clock::now() + ConnectLimit;
    m_Activity.Set(true);
}

void RelayClient::Leave() {
    if (m_Host)
        m_Host->Drop(m_Relay, true);
    Disconnect();
}

void RelayClient::Disconnect() {
    m_Host.reset();
    m_IsLinked = false;
    m_State = RelayState::Disconnected;
    m_ActivePeers.clear();
    m_Activity.Set(false);
}

void RelayClient::Update() {
    // Any callback may disconnect.
    while (const auto event = m_Host ? m_Host->Poll() : std::nullopt) {
        switch (event->type) {
        case EnetHost::Event::Type::Connected:
            m_Deadline = std::chrono::steady_clock::now() + LinkedLimit;
            m_IsLinked = true;
            SendHello(RelayDelivery::Reliable);
            break;
        case EnetHost::Event::Type::Disconnected: Fail(); break;
        case EnetHost::Event::Type::Received: Guarded([&] { Receive(event->frame); }); break;
        }
    }
    const auto now = std::chrono::steady_clock::now();
    if (m_Host && (!m_Relay || now > m_Deadline))
        return Fail();
    if (m_State == RelayState::Connecting && m_IsLinked && now >= m_NextHello) {
        SendHello(RelayDelivery::Unreliable);
        m_Host->Flush();
    }
}

void RelayClient::Send(int opCode, RelayDelivery delivery, std::span<const std::uint8_t> payload,
                       std::optional<std::span<const int>> targetPeers) {
    if (m_State != RelayState::ReliableAndFast)
        return;
    std::uint8_t targets = targetPeers ? 0 : AllPeers;
    for (const int peer : targetPeers.value_or(std::span<const int>()))
        targets |= TargetBit(peer);

    std::vector<std::uint8_t> frame{ToByte(Frame::Packet), static_cast<std::uint8_t>(opCode), targets};
    frame.insert(frame.end(), payload.begin(), payload.end());
    m_Host->Send(m_Relay, delivery, frame);
    m_Host->Flush();
}

void RelayClient::SendHello(RelayDelivery delivery) {
    std::vector<std::uint8_t> frame{ToByte(Frame::Hello)};
    frame.insert(frame.end(), m_Configuration->AccessToken.begin(), m_Configuration->AccessToken.end());
    m_Host->Send(m_Relay, delivery, frame);
    m_NextHello = std::chrono::steady_clock::now() + HelloRepeat;
}

void RelayClient::Receive(std::span<const std::uint8_t> frame) {
    if (frame.size() < 2)
        return;
    m_Deadline = std::chrono::steady_clock::now() + SilenceLimit;
    // Callbacks are copied before they are called, since one may configure this client anew.
    const auto kind = static_cast<Frame>(frame[0]);
    if (m_State == RelayState::Connecting) {
        if (kind == Frame::Welcome) {
            m_ActivePeers.assign(frame.begin() + 1, frame.end());
            m_State = RelayState::ReliableAndFast;
            Callback(m_Configuration->OnReady)(true);
        }
    } else if (kind == Frame::Packet && frame.size() >= PacketHeaderBytes) {
        Callback(m_Configuration->OnPacket)({frame[1], frame[2], frame.subspan(PacketHeaderBytes)});
    } else if (kind == Frame::PeerJoined && std::ranges::count(m_ActivePeers, frame[1]) == 0) {
        m_ActivePeers.push_back(frame[1]);
        Callback(m_Configuration->OnPlayerConnected)(frame[1]);
    } else if (kind == Frame::PeerLeft && std::erase(m_ActivePeers, frame[1]) != 0) {
        Callback(m_Configuration->OnPlayerDisconnected)(frame[1]);
    }
}

void RelayClient::Fail() {
    Disconnect();
    Guarded([&] { Callback(m_Configuration->OnReady)(false); });
}

} // namespace Stonefray
