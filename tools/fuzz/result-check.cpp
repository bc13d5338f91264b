// The server's check of a match between people, fed turns that a modified game could send: each side's turns are
// read from raw bits, passed on by the relay as that side's own, and the match is played again from what the relay
// kept, within the check's budget. Whatever the turns, the check must come to a verdict, and one that has spent its
// budget must give no result.

#include "FuzzInput.h"
#include "ServerRealm.h"
#include "battle/sim/Simulation.h"
#include "battle/sim/turns/PeerUpdate.h"
#include "data/constants/Cards.h"
#include "foundation/serialisers/BitBuffer.h"
#include "foundation/serialisers/RawBinarySerialiser.h"
#include "server/match/RelayedTurns.h"
#include "server/match/ResultCheck.h"

#include <fmt/format.h>
#include <poll.h>

using namespace Stonefray;

namespace {

struct Checking {
    Fuzz::ServerRealm server;
    Server::ResultChecker checker{server.folder.Path() / "checks", 1};
    Server::MatchRecord match;
};

/// Never destroyed: the fuzzer ends by exiting, and the check's thread would outlive the statics that its engine uses.
Checking* s_Checking = nullptr;

Server::MatchRecord MatchBetweenPeople() {
    Json deck;
    for (const int cardId : Constants::DefaultDeck)
        deck[std::to_string(cardId)] = 1;
    Server::MatchRecord match{.id = "5a1b2c3d4e5f", .mode = "arena"};
    match.matchData = {{"game_mode", "arena"},
                       {"challengeShortCode", ""},
                       {"matchmakingConfig", {{"ai", {{"name", "Nobody"}, {"persona_id", "8000"}, {"skill", 1000}}}}}};
    for (const int peerId : {1, 2})
        match.participants.push_back({.playerId = fmt::format("player{}", peerId),
                                      .peerId = peerId,
                                      .publicData = {{"displayName", "Player"}, {"deck", deck}}});
    return match;
}

/// A side's turns as the raw bits of a turn stream, as a peer update carries them.
TurnStream TurnsOf(ByteSpan bits) {
    BitBuffer buffer(bits);
    TurnStream turns;
    turns.Deserialise(buffer);
    return turns;
}

ByteSpan NextPart(ByteSpan& input) {
    if (input.size() < 2)
        return std::exchange(input, {});
    const size_t length = std::min<size_t>((input[0] << 8) | input[1], input.size() - 2);
    const ByteSpan part = input.subspan(2, length);
    input = input.subspan(2 + length);
    return part;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Log::SetConsoleLevel(LogType::Exception);
    s_Checking = new Checking();
    s_Checking->match = MatchBetweenPeople();
    return 0;
}

// Two bytes of length, then that many bytes of the first side's turn stream; the rest is the second side's.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Checking& checking = *s_Checking;
    const Server::MatchRecord& match = checking.match;
    ByteSpan input(data, size);
    const std::array<ByteSpan, 2> parts{NextPart(input), input};

    Server::RelayedTurns relayed;
    for (int index = 0; index < 2; ++index) {
        PeerUpdate update{.m_FromPlayerIndex = static_cast<std::uint8_t>(index),
                          .m_MatchIdCheck = Simulation::CalcMatchIdCheck(match.id)};
        update.m_TurnStreams[index] = TurnsOf(parts[index]);
        RawBinarySerialiser payload;
        update.Write(payload);
        relayed.Take(match.id, index, payload.GetData());
    }
    std::optional<SerialisableState> record = Server::CombinedRecord(match, {}, relayed);
    if (!record)
        return 0;
    Fuzz::Require(record->peerDetails.size() == 2, "a record between people without both sides");

    Fuzz::Require(checking.checker.Check({.matchFound = Server::MatchFoundOf(match),
                                          .record = std::move(*record),
                                          .tables = checking.server.realm.SharedTables()}),
                  "a check refused with nothing else waiting");
    for (;;) {
        pollfd ready{.fd = checking.checker.ReadyDescriptor(), .events = POLLIN};
        poll(&ready, 1, -1);
        const std::vector<Server::ResultChecker::Verdict> verdicts = checking.checker.TakeVerdicts();
        if (verdicts.empty())
            continue;
        Fuzz::Require(verdicts.size() == 1 && verdicts.front().matchId == match.id, "a verdict of another match");
        Fuzz::Require(!(verdicts.front().overBudget && verdicts.front().result), "a result beyond the budget");
        return 0;
    }
}
