#include "server/match/Relay.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Stonefray::Server {
namespace {

using namespace RelayProtocol;
using namespace std::chrono_literals;

constexpr std::uint8_t PeerUpdateOpCode = 42;
constexpr std::uint8_t AcknowledgementOpCode = 43;
/// Peer update, keep-alive, taunt and rematch vote.
constexpr std::array<std::uint8_t, 4> PlayerOpCodes{42, 44, 45, 46};

/// Long enough for a game that stalls while it loads the battle.
constexpr auto SilenceLimit = 5s;
/// A game that plays is heard several times as often. One that has been silent for longer may be away, and what it is
/// sent meanwhile may never reach it, so that it shows nothing of how far the sender has played.
constexpr auto ListeningWithin = 500ms;

/// How long, and how often, news of a peer is repeated.
constexpr auto RepeatNewsFor = 3s;
constexpr int RepeatNewsEvery = 4;

/// Per update: many times what a match needs, but too little to drown the opponent.
constexpr size_t ByteAllowance = MaxFrameBytes;
/// Makes a flood of tiny frames count.
constexpr size_t FrameOverheadBytes = 256;
/// Leaves time for the heartbeat, however fast packets come.
constexpr int MaxEventsPerCall = 2000;
/// How often the records of long-finished matches are let go.
constexpr int PruneEvery = 1200;

} // namespace

Relay::Relay(const std::string& host, std::uint16_t port, FindSeat findSeat, RelayedTurns& turns,
             Clock::duration seatGrace)
    : m_Host(host, port), m_FindSeat(std::move(findSeat)), m_Turns(turns), m_SeatGrace(seatGrace) {}

void Relay::Receive() {
    for (int handled = 0; handled < MaxEventsPerCall; ++handled) {
        const std::optional<EnetHost::Event> event = m_Host.Poll();
        if (!event)
            break;
        switch (event->type) {
        case EnetHost::Event::Type::Connected: m_Connections[event->connection] = {Clock::now()}; break;
        case EnetHost::Event::Type::Disconnected:
            Drop(event->connection, event->forGood ? std::optional<Clock::duration>(LeavingGrace) : std::nullopt);
            break;
        case EnetHost::Event::Type::Received: OnFrame(*event); break;
        }
    }
}

void Relay::Update() {
    Receive();
    const Clock::time_point now = Clock::now();
    std::vector<ConnectionId> silent;
    for (auto& [id, connection] : m_Connections) {
        connection.recentBytes = 0;
        if (now - connection.lastHeard > SilenceLimit)
            silent.push_back(id);
    }
    for (const ConnectionId id : silent)
        Drop(id);
    FreeDesertedSeats();
    if (++m_Updates % RepeatNewsEvery == 0)
        RepeatNews();
    if (m_Updates % PruneEvery == 0)
        m_Turns.ForgetOlderThan(now - RelayedTurns::KeepFor);
    m_Host.Flush();
}

void Relay::OnFrame(const EnetHost::Event& event) {
    const auto entry = m_Connections.find(event.connection);
    if (entry == m_Connections.end() || event.frame.empty())
        return;
    Connection& connection = entry->second;
    const auto kind = static_cast<Frame>(event.frame[0]);
    if (!connection.seat) {
        if (kind == Frame::Hello)
            Admit(event.connection, std::string(event.frame.begin() + 1, event.frame.end()));
        return;
    }
    connection.lastHeard = Clock::now();
    // The game says hello again until it hears its welcome, which may have been lost on the way.
    if (kind == Frame::Hello && connection.recentBytes < ByteAllowance)
        Welcome(event.connection, *connection.seat, event.delivery);
    else if (kind == Frame::Packet && event.frame.size() >= PacketHeaderBytes &&
             connection.recentBytes < ByteAllowance && std::ranges::count(PlayerOpCodes, event.frame[1]) != 0) {
        // Only turns that reached the other game are part of the match that it played, and only those that reached
        // it while it listened show how far the sender has come, and so whether it is the one that the other waits on.
        const RelayedTurns::Reach reach = Forward(*connection.seat, event);
        if (event.frame[1] == PeerUpdateOpCode)
            m_Turns.Take(connection.seat->matchId, connection.seat->peerId - 1,
                         std::span(event.frame).subspan(PacketHeaderBytes), reach);
        // One acknowledgement for each packet taken, however it came, so that the game can count what was lost on
        // the way here and back. A packet beyond the allowance, or one that no game may send, is not taken.
        m_Host.Send(event.connection, RelayDelivery::Unreliable,
                    std::array<std::uint8_t, 3>{ToByte(Frame::Packet), AcknowledgementOpCode, ServerPeerId});
    }
    connection.recentBytes += event.frame.size() + FrameOverheadBytes;
}

void Relay::Admit(ConnectionId id, std::string_view token) {
    const std::optional<Seat> seat = m_FindSeat(token);
    if (!seat)
        return Drop(id);

    Room& room = m_Rooms[seat->matchId];
    if (const auto held = room.find(seat->peerId); held != room.end()) {
        // A game gives up on a slow attempt and makes a fresh one, so an abandoned attempt can be heard from after
        // its successor. Connections are numbered in the order they were made: the newer one keeps the seat.
        if (held->second.connection > id)
            return Drop(id);
        Drop(held->second.connection);
    } else {
        m_Turns.NoteJoining(seat->matchId, seat->peerId - 1);
        Announce(seat->matchId, Frame::PeerJoined, seat->peerId);
    }
    room[seat->peerId] = {id};
    m_Connections[id] = {Clock::now(), seat};
    Welcome(id, *seat, RelayDelivery::Reliable);
}

void Relay::Welcome(ConnectionId id, const Seat& seat, RelayDelivery delivery) {
    std::vector<std::uint8_t> welcome{ToByte(Frame::Welcome)};
    for (const auto& [peerId, occupant] : m_Rooms.at(seat.matchId))
        welcome.push_back(static_cast<std::uint8_t>(peerId));
    m_Host.Send(id, delivery, welcome);
}

RelayedTurns::Reach Relay::Forward(const Seat& sender, const EnetHost::Event& event) {
    std::vector<std::uint8_t> frame = event.frame;
    const std::uint8_t targets = std::exchange(frame[2], sender.peerId);
    const Clock::time_point now = Clock::now();
    RelayedTurns::Reach reach = RelayedTurns::Reach::Nobody;
    for (const auto& [peerId, occupant] : m_Rooms.at(sender.matchId))
        if (peerId != sender.peerId && (targets & TargetBit(peerId)) && occupant.connection != 0) {
            m_Host.Send(occupant.connection, event.delivery, frame);
            const auto receiver = m_Connections.find(occupant.connection);
            const bool listening =
                receiver != m_Connections.end() && now - receiver->second.lastHeard <= ListeningWithin;
            reach = std::max(reach, listening ? RelayedTurns::Reach::Listener : RelayedTurns::Reach::QuietSeat);
        }
    return reach;
}

void Relay::Drop(ConnectionId id, std::optional<Clock::duration> keepSeat) {
    m_Host.Drop(id);
    if (const auto entry = m_Connections.extract(id); entry && entry.mapped().seat) {
        // Only the connection that holds the seat gives it up, never one it has replaced.
        const Seat& seat = *entry.mapped().seat;
        Occupant& occupant = m_Rooms.at(seat.matchId)[seat.peerId];
        if (occupant.connection == id)
            occupant = {.keptUntil = Clock::now() + keepSeat.value_or(m_SeatGrace)};
    }
}

void Relay::FreeDesertedSeats() {
    const Clock::time_point now = Clock::now();
    for (auto& [matchId, room] : m_Rooms) {
        const auto deserted = std::ranges::find_if(
            room, [&](const auto& seat) { return seat.second.connection == 0 && now >= seat.second.keptUntil; });
        if (deserted != room.end()) {
            const int peerId = room.extract(deserted).key();
            m_Turns.NoteLeaving(matchId, peerId - 1);
            Announce(matchId, Frame::PeerLeft, peerId);
        }
    }
    std::erase_if(m_Rooms, [](const auto& entry) { return entry.second.empty(); });
    std::erase_if(m_News, [&](const auto& entry) { return !m_Rooms.contains(entry.first); });
}

void Relay::Announce(const std::string& matchId, Frame news, int peerId) {
    m_News[matchId][peerId] = {news, Clock::now() + RepeatNewsFor};
    for (const auto& [otherId, occupant] : m_Rooms.at(matchId))
        if (otherId != peerId)
            m_Host.Send(occupant.connection, RelayDelivery::UnreliableSequenced,
                        std::array{ToByte(news), static_cast<std::uint8_t>(peerId)});
}

void Relay::RepeatNews() {
    const Clock::time_point now = Clock::now();
    for (auto& [matchId, news] : m_News) {
        std::erase_if(news, [&](const auto& entry) { return now >= entry.second.repeatUntil; });
        const Room& room = m_Rooms.at(matchId);
        for (const auto& [subject, word] : news)
            for (const auto& [otherId, occupant] : room)
                if (otherId != subject && occupant.connection != 0)
                    m_Host.Send(occupant.connection, RelayDelivery::UnreliableSequenced,
                                std::array{ToByte(word.kind), static_cast<std::uint8_t>(subject)});
    }
}

} // namespace Stonefray::Server
