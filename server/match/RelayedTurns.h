#pragma once

// The server's own record of each match between people: the turns that the relay passed on from each side, as the
// other side's game received them. A device can send another record afterwards, but cannot change this one. The relay
// writes it on its own thread while the requests read it on theirs, so every call holds its lock.

#include "battle/sim/turns/SerialisableState.h"
#include "foundation/serialisers/IBinarySerialiser.h"

#include <array>
#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Stonefray::Server {

class RelayedTurns {
public:
    using Clock = std::chrono::steady_clock;

    /// A record that nothing has been added to for this long belongs to a match that no check will ask for.
    static constexpr std::chrono::hours KeepFor{1};

    /// A side that the other waits on, and that has not taken its seat, or sent a new turn, for so long.
    struct EmptySeat {
        std::string matchId;
        int playerIndex = 0;

        bool operator==(const EmptySeat&) const = default;
    };

    /// Takes the sender's own turns from the payload of a peer update that the relay passes on, and nothing that it
    /// claims of the other side. A turn that it holds already is kept as it was first passed on. An update that
    /// reached nobody adds no turn to the record, but shows how far the sender has played.
    void Take(const std::string& matchId, int playerIndex, ByteSpan payload, bool passedOn = true,
              Clock::time_point now = Clock::now());
    /// It has taken its seat, at first or again after leaving.
    void NoteJoining(const std::string& matchId, int playerIndex, Clock::time_point now = Clock::now());
    /// Its seat is free: it has left the match, or given up reconnecting.
    void NoteLeaving(const std::string& matchId, int playerIndex);

    /// The unbroken run of a side's turns from the start of the match, as the record of a peer; none if nothing was
    /// heard from that side. Its identity is left to the caller.
    std::optional<SerialisableState::Peer> PeerOf(const std::string& matchId, int playerIndex) const;
    /// The side left the match before its end, so its opponent's device was not heard after that.
    bool HasLeft(const std::string& matchId, int playerIndex) const;
    /// The relay holds the side's seat, for its connection or for its return: only while it holds both can it hear
    /// more of either side's turns.
    bool IsSeated(const std::string& matchId, int playerIndex) const;

    /// The sides that have been absent for `grace` while the other side, heard all along, waits on their turns: one
    /// that has not taken its seat since the other took theirs, or one that has sent no new turn since it took its seat
    /// or since its last one; and one whose seat is free while the other, heard of late, still holds theirs. In
    /// lock-step the side that waits is the one ahead, so neither is named while both play or once both have stopped.
    /// Each is named once.
    std::vector<EmptySeat> TakeEmptySeats(Clock::duration grace, Clock::time_point now = Clock::now());

    void Forget(const std::string& matchId);
    void ForgetOlderThan(Clock::time_point time);

private:
    struct Side {
        /// Each turn as it was written in the update, by turn number; empty for one not yet heard.
        std::vector<Bytes> turns;
        bool left = false;
        bool seated = false;
        /// When it first took its seat.
        std::optional<Clock::time_point> joined;
        /// The highest of its own turns that it has sent, whether or not they reached the other side; -1 for none.
        int highestTurn = -1;
        /// When it took its seat or last sent a new turn; when it last sent an update of this match, and since when
        /// it has done so without a long break.
        Clock::time_point progressed, heard, heardSince;
        bool namedEmpty = false;
    };
    struct Match {
        std::array<Side, 2> sides;
        Clock::time_point lastHeard;
        /// When the first side took its seat.
        std::optional<Clock::time_point> begun;
    };

    mutable std::mutex m_Mutex;
    std::map<std::string, Match, std::less<>> m_Matches;
};

} // namespace Stonefray::Server
