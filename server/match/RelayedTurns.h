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

    /// A side that the other waits on, and that has not taken its seat, or sent a new turn, for so long; or one that
    /// has lied about the other side's turns.
    struct EmptySeat {
        std::string matchId;
        int playerIndex = 0;
        bool lied = false;

        bool operator==(const EmptySeat&) const = default;
    };

    /// Whom an update reached: nobody, the other side's seat while its game had been silent for a moment, or a game
    /// that was listening.
    enum class Reach { Nobody, QuietSeat, Listener };

    /// Takes the sender's own turns from the payload of a peer update that the relay passes on, and of what it says
    /// of the other side only how far it holds the other's turns. A turn that it holds already is kept as it was first
    /// passed on. An update that reached nobody adds no turn to the record; only turns that reached a game that was
    /// listening, or that the other game says it holds, count as play. In a match heard from its start, an update
    /// that acknowledges turns of the other side that the relay never passed on to the sender is a lie, for which the
    /// sender loses the match.
    void Take(const std::string& matchId, int playerIndex, ByteSpan payload, Reach reach = Reach::Listener,
              Clock::time_point now = Clock::now());
    /// The match has just been made, so this record hears it from its start and knows every turn that each side's
    /// game can hold of the other's.
    void NoteStarting(const std::string& matchId, Clock::time_point now = Clock::now());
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
    /// that has not taken its seat since the other took theirs, or one that has made no new turn that reached the
    /// other since it took its seat or since its last one; and one whose seat is free while the other, heard of late,
    /// still holds theirs. In lock-step the side that waits is the one ahead, so neither is named while both play or
    /// once both have stopped; turns that reached nobody, or a game that was away, are nobody's play, so that a side is
    /// never named for what the other sent. A side that lied about the other's turns is named at once. Each is named
    /// once.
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
        /// The end of the unbroken run of its own turns that reached the other side's game while it listened; -1 for
        /// none.
        int highestTurn = -1;
        /// The highest of the other side's turns that the relay passed on to it; -1 for none.
        int highestGiven = -1;
        /// When it took its seat or last made a new turn that counts; when it last sent an update of this match, and
        /// since when it has done so without a long break.
        Clock::time_point progressed, heard, heardSince;
        bool lied = false;
        bool namedEmpty = false;
    };
    struct Match {
        std::array<Side, 2> sides;
        Clock::time_point lastHeard;
        /// When the first side took its seat.
        std::optional<Clock::time_point> begun;
        /// This record has heard the match since it was made.
        bool fromStart = false;
    };

    mutable std::mutex m_Mutex;
    std::map<std::string, Match, std::less<>> m_Matches;
};

} // namespace Stonefray::Server
