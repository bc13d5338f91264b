#pragma once

// Passes packets between the players of a match, stamped with their true sender. A connection takes its seat by
// token. A room exists while someone is in it, and the games resend what is lost. Of what passes, the relay keeps only
// each side's own turns, which the server checks the match's result on.

#include "platform/relay/EnetHost.h"
#include "server/match/RelayedTurns.h"
#include "server/match/Seat.h"

#include <chrono>
#include <functional>

namespace Stonefray::Server {

class Relay {
public:
    /// How often to call Update(), which drops the silent, frees deserted seats and repeats news. Packets are
    /// acknowledged as they arrive, in Receive().
    static constexpr std::chrono::milliseconds UpdatePeriod{50};

    using FindSeat = std::function<std::optional<Seat>(std::string_view token)>;

    /// `seatGrace` is how long a seat is kept for a player who has dropped.
    Relay(const std::string& host, std::uint16_t port, FindSeat findSeat, RelayedTurns& turns,
          std::chrono::steady_clock::duration seatGrace);

    int Socket() const { return m_Host.Socket(); }
    /// Handles whatever has arrived, and acknowledges each player's packet to its sender.
    void Receive();
    void Update();

private:
    using Clock = std::chrono::steady_clock;
    using ConnectionId = EnetHost::ConnectionId;

    /// A game that is told its opponent has gone plays on without them, so the word must be true: were they still
    /// playing, the two worlds would part. A game that has said goodbye is given a moment, in case its last turns are
    /// still on their way; one that has merely dropped keeps its seat for the seat's grace, longer than a game goes on
    /// reconnecting, since on a bad network even a fresh connection's hello can take many seconds to arrive.
    static constexpr std::chrono::milliseconds LeavingGrace{1500};

    struct Connection {
        Clock::time_point lastHeard;
        std::optional<Seat> seat;
        /// What it has sent since the last update.
        size_t recentBytes = 0;
    };
    struct Occupant {
        /// 0 while the seat is being kept for a player who may be reconnecting.
        ConnectionId connection = 0;
        Clock::time_point keptUntil;
    };
    /// By peer id.
    using Room = std::map<int, Occupant>;
    /// The last thing said of a peer. It is repeated for a while on the sequenced channel, where a lost datagram costs
    /// one repetition rather than a reliable resend that may wait for seconds, and where an older word never overtakes
    /// a newer one.
    struct News {
        RelayProtocol::Frame kind;
        Clock::time_point repeatUntil;
    };

    void OnFrame(const EnetHost::Event& event);
    void Admit(ConnectionId id, std::string_view token);
    /// Tells the game on that connection who is in its room.
    void Welcome(ConnectionId id, const Seat& seat, RelayDelivery delivery);
    /// Says whether it reached a player, and whether that player's game was listening.
    RelayedTurns::Reach Forward(const Seat& sender, const EnetHost::Event& event);
    /// Keeps the seat that it held for so long, or for the seat's grace.
    void Drop(ConnectionId id, std::optional<Clock::duration> keepSeat = std::nullopt);
    void FreeDesertedSeats();
    void Announce(const std::string& matchId, RelayProtocol::Frame news, int peerId);
    void RepeatNews();

    EnetHost m_Host;
    FindSeat m_FindSeat;
    RelayedTurns& m_Turns;
    Clock::duration m_SeatGrace;
    std::map<ConnectionId, Connection> m_Connections;
    std::map<std::string, Room> m_Rooms;
    /// By match id, then by the peer id it concerns.
    std::map<std::string, std::map<int, News>> m_News;
    int m_Updates = 0;
};

} // namespace Stonefray::Server
