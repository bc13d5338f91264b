#include "server/match/RelayedTurns.h"

#include "battle/sim/Simulation.h"
#include "battle/sim/turns/PeerUpdate.h"
#include "foundation/serialisers/BitBuffer.h"
#include "foundation/serialisers/RawBinarySerialiser.h"

namespace Stonefray::Server {
namespace {

Bytes Encoded(const SimulationTurn& turn) {
    TurnStream one;
    one.Add(turn);
    BitBuffer bits;
    one.Serialise(bits);
    return bits.GetSizedData();
}

std::optional<SimulationTurn> Decoded(const Bytes& bytes) {
    BitBuffer bits(bytes);
    TurnStream one;
    if (!one.Deserialise(bits) || one.m_Turns.size() != 1)
        return std::nullopt;
    return std::move(one.m_Turns.front());
}

/// A side unheard for longer than this has stopped, or lost its connection for a while. Its opponent is away only
/// for as long as it has been heard from since: after a stall of the relay, or its own reconnect, the wait begins
/// again.
constexpr auto HeardWithin = std::chrono::seconds(5);

} // namespace

void RelayedTurns::Take(const std::string& matchId, int playerIndex, ByteSpan payload, Reach reach,
                        Clock::time_point now) {
    if (playerIndex < 0 || playerIndex >= Simulation::MaxPeers)
        return;
    RawBinarySerialiser reader(payload);
    PeerUpdate update;
    // The other game drops an update that is not the sender's own or not of this match, and so plays none of it.
    if (!update.Read(reader) || update.m_FromPlayerIndex != playerIndex ||
        update.m_MatchIdCheck != Simulation::CalcMatchIdCheck(matchId))
        return;
    const std::scoped_lock lock(m_Mutex);
    Match& match = m_Matches[matchId];
    match.lastHeard = now;
    Side& side = match.sides[playerIndex];
    Side& other = match.sides[1 - playerIndex];
    if (now - side.heard > HeardWithin)
        side.heardSince = now;
    side.heard = now;
    // A game holds no turn of the other side but those that the relay gave it, and the opening ones that it makes up.
    // One that says it holds more would have the other game stop sending what it lacks, and then seem to have stopped.
    const int given = std::max(side.highestGiven, Simulation::TurnBuffer - 1);
    if (match.fromStart && update.m_AcknowledgedTurns[1 - playerIndex] > given) {
        side.lied = true;
        return;
    }
    // What the other game has, the sender's game knows: it shows that the other side's turns reached it.
    if (const int held = update.m_AcknowledgedTurns[1 - playerIndex];
        held >= Simulation::TurnBuffer && held <= given && held > other.highestTurn) {
        other.highestTurn = held;
        other.progressed = now;
    }
    for (const SimulationTurn& turn : update.m_TurnStreams[playerIndex].m_Turns) {
        if (turn.m_TurnNumber >= TurnStream::MaxTurnsInAMatch || reach == Reach::Nobody)
            continue;
        other.highestGiven = std::max(other.highestGiven, turn.m_TurnNumber);
        // Only an unbroken run counts as play, so that a turn numbered far ahead shows nothing, and neither does one
        // sent after a gap that the sender never filled.
        if (reach == Reach::Listener && turn.m_TurnNumber > side.highestTurn &&
            turn.m_TurnNumber <= std::max(side.highestTurn, Simulation::TurnBuffer - 1) + 1) {
            side.highestTurn = turn.m_TurnNumber;
            side.progressed = now;
        }
        if (std::ssize(side.turns) <= turn.m_TurnNumber)
            side.turns.resize(turn.m_TurnNumber + 1);
        if (Bytes& held = side.turns[turn.m_TurnNumber]; held.empty())
            held = Encoded(turn);
    }
}

void RelayedTurns::NoteStarting(const std::string& matchId, Clock::time_point now) {
    const std::scoped_lock lock(m_Mutex);
    Match& match = m_Matches[matchId];
    match.lastHeard = now;
    match.fromStart = true;
}

void RelayedTurns::NoteJoining(const std::string& matchId, int playerIndex, Clock::time_point now) {
    if (playerIndex < 0 || playerIndex >= Simulation::MaxPeers)
        return;
    const std::scoped_lock lock(m_Mutex);
    Match& match = m_Matches[matchId];
    match.lastHeard = now;
    match.begun = match.begun.value_or(now);
    Side& side = match.sides[playerIndex];
    side.seated = true;
    // A side that comes back has its time counted from its last turn, not from its return.
    if (!side.joined) {
        side.joined = now;
        side.progressed = now;
    }
}

void RelayedTurns::NoteLeaving(const std::string& matchId, int playerIndex) {
    const std::scoped_lock lock(m_Mutex);
    if (const auto match = m_Matches.find(matchId);
        match != m_Matches.end() && playerIndex >= 0 && playerIndex < Simulation::MaxPeers) {
        match->second.sides[playerIndex].left = true;
        match->second.sides[playerIndex].seated = false;
    }
}

std::optional<SerialisableState::Peer> RelayedTurns::PeerOf(const std::string& matchId, int playerIndex) const {
    if (playerIndex < 0 || playerIndex >= Simulation::MaxPeers)
        return std::nullopt;
    // Copied, so that the relay need not wait while a long match is read.
    std::vector<Bytes> heard;
    {
        const std::scoped_lock lock(m_Mutex);
        const auto match = m_Matches.find(matchId);
        if (match == m_Matches.end())
            return std::nullopt;
        heard = match->second.sides[playerIndex].turns;
    }
    if (heard.empty())
        return std::nullopt;
    // The opening turns are empty on every device, which makes them up for each side before the match begins: a game
    // need never send them, and one that puts something in them is not heard.
    TurnStream turns;
    for (int number = 0; number < Simulation::TurnBuffer; ++number)
        turns.Add({number});
    for (int number = Simulation::TurnBuffer; number < std::ssize(heard) && !heard[number].empty(); ++number)
        if (std::optional<SimulationTurn> turn = Decoded(heard[number]))
            turns.Add(std::move(*turn));
        else
            break;
    SerialisableState::Peer peer{.playerIndex = playerIndex, .peerId = playerIndex + 1};
    peer.SetTurns(turns);
    return peer;
}

bool RelayedTurns::HasLeft(const std::string& matchId, int playerIndex) const {
    const std::scoped_lock lock(m_Mutex);
    const auto match = m_Matches.find(matchId);
    return match != m_Matches.end() && playerIndex >= 0 && playerIndex < Simulation::MaxPeers &&
           match->second.sides[playerIndex].left;
}

bool RelayedTurns::IsSeated(const std::string& matchId, int playerIndex) const {
    const std::scoped_lock lock(m_Mutex);
    const auto match = m_Matches.find(matchId);
    return match != m_Matches.end() && playerIndex >= 0 && playerIndex < Simulation::MaxPeers &&
           match->second.sides[playerIndex].seated;
}

std::vector<RelayedTurns::EmptySeat> RelayedTurns::TakeEmptySeats(Clock::duration grace, Clock::time_point now) {
    std::vector<EmptySeat> empty;
    const std::scoped_lock lock(m_Mutex);
    for (auto& [matchId, match] : m_Matches)
        for (int index = 0; index < Simulation::MaxPeers; ++index) {
            Side& absent = match.sides[index];
            const Side& other = match.sides[1 - index];
            if (absent.lied) {
                if (!std::exchange(absent.namedEmpty, true))
                    empty.push_back({matchId, index, true});
                continue;
            }
            if (!other.seated || now - other.heard > HeardWithin)
                continue;
            // One whose seat is free has gone already, after the seat's grace or its goodbye, and the other stops
            // sending once it hears so.
            const bool gone = absent.left && !absent.seated;
            const Clock::time_point since =
                std::max(absent.joined ? absent.progressed : match.begun.value_or(now), other.heardSince);
            // One that has never come has sent nothing that the other could play on.
            const bool behind = !absent.joined || other.highestTurn > absent.highestTurn;
            const bool away = behind && now - since >= grace;
            if ((gone || away) && !std::exchange(absent.namedEmpty, true))
                empty.push_back({matchId, index});
        }
    return empty;
}

void RelayedTurns::Forget(const std::string& matchId) {
    const std::scoped_lock lock(m_Mutex);
    m_Matches.erase(matchId);
}

void RelayedTurns::ForgetOlderThan(Clock::time_point time) {
    const std::scoped_lock lock(m_Mutex);
    std::erase_if(m_Matches, [&](const auto& entry) { return entry.second.lastHeard < time; });
}

} // namespace Stonefray::Server
