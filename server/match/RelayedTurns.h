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

namespace Stonefray::Server {

class RelayedTurns {
public:
    using Clock = std::chrono::steady_clock;

    /// A record that nothing has been added to for this long belongs to a match that no check will ask for.
    static constexpr std::chrono::hours KeepFor{1};

    /// Takes the sender's own turns from the payload of a peer update that the relay passes on, and nothing that it
    /// claims of the other side. A turn that it holds already is kept as it was first passed on.
    void Take(const std::string& matchId, int playerIndex, ByteSpan payload, Clock::time_point now = Clock::now());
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

    void Forget(const std::string& matchId);
    void ForgetOlderThan(Clock::time_point time);

private:
    struct Side {
        /// Each turn as it was written in the update, by turn number; empty for one not yet heard.
        std::vector<Bytes> turns;
        bool left = false;
        bool seated = false;
    };
    struct Match {
        std::array<Side, 2> sides;
        Clock::time_point lastHeard;
    };

    mutable std::mutex m_Mutex;
    std::map<std::string, Match, std::less<>> m_Matches;
};

} // namespace Stonefray::Server
