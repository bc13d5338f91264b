// Saving a match as its turns, and taking it up again.

#include "battle/sim/Player.h"
#include "battle/sim/Simulation.h"
#include "battle/sim/turns/SerialisableState.h"
#include "data/GlobalConfig.h"
#include "data/profile/PublicUserProfile.h"
#include "engine/core/Files.h"
#include "foundation/JsonSerializer.h"
#include "foundation/LogFile.h"

#include <nlohmann/json.hpp>

namespace Stonefray {
namespace {

// A peer without a player still yields a default record, so the records after it keep the position
// that PeerOf compares with their playerIndex.
SerialisableState::Peer RecordOf(const SimulationPeer& peer) {
    const Ref<Player> player = Player::GetPlayerForPlayerIndex(peer.PlayerIndex);
    if (!player)
        return {};
    SerialisableState::Peer record{.playerIndex = peer.PlayerIndex,
                                   .peerId = peer.PeerId,
                                   .displayName = player->Profile().DisplayName,
                                   .avatarId = player->Profile().AvatarId(),
                                   .playerId = player->PlayerId(),
                                   .ai = peer.m_IsAI,
                                   .spectator = peer.m_IsSpectator};
    record.SetTurns(peer.Stream(0, peer.HighestTurn() - 1));
    return record;
}

// Rebuilds a peer from its record, or gives none if the record is out of place or its turns cannot
// be read. The record at position 1, for example, must carry playerIndex 1 and peerId 2. Only the
// computer and spectator flags and the turns come back; the rest is as the constructor leaves it.
std::optional<SimulationPeer> PeerOf(const SerialisableState::Peer& record, int playerIndex) {
    if (record.playerIndex != playerIndex || record.peerId != playerIndex + 1)
        return std::nullopt;
    const std::optional<TurnStream> turns = record.Turns();
    if (!turns)
        return std::nullopt;
    SimulationPeer peer(record.playerIndex, record.peerId);
    peer.m_IsAI = record.ai;
    peer.m_IsSpectator = record.spectator;
    for (const SimulationTurn& turn : turns->m_Turns)
        peer.AddTurn(turn);
    return peer;
}

} // namespace

SerialisableState Simulation::CaptureState(int arenaId) const {
    SerialisableState state{m_MatchId, GlobalConfig::Instance()->Version.Version(), arenaId};
    for (const Peer& peer : m_Peers)
        state.peerDetails.push_back(RecordOf(peer));
    return state;
}

// The peers are built in a local list and replace m_Peers only once both have passed, so a refused
// record leaves the running match untouched.
bool Simulation::ResumeState(const SerialisableState& state) {
    std::vector<Peer> peers;
    // The position is worked out from the record's address within the vector, so the loop variable
    // has to stay a reference.
    for (const SerialisableState::Peer& record : state.peerDetails)
        if (std::optional<Peer> peer = PeerOf(record, static_cast<int>(&record - state.peerDetails.data())))
            peers.push_back(std::move(*peer));
    // Both sizes are needed: three records of which one is damaged would still give two peers.
    if (state.peerDetails.size() != MaxPeers || peers.size() != MaxPeers) {
        LogFile::MsgFormat("Not resuming {0}: the saved state is damaged", state.matchId);
        return false;
    }

    m_Peers = std::move(peers);
    for (Peer& peer : m_Peers)
        peer.ReserveTurns(m_TurnsToReserve);
    // Nothing else makes these, so a history that is shorter would stall the match.
    std::ranges::for_each(m_Peers, AddOpeningTurns);
    // Comes after the opening turns are filled in, since those are the ones that a computer's side
    // keeps.
    ForgetComputerTurns();
    return true;
}

bool Simulation::SaveState(const SerialisableState& state, const std::filesystem::path& fileName) {
    const std::filesystem::path path = DataFolders::Persistent() / fileName;
    try {
        // Replacing invalid UTF-8, as a display name might contain, keeps dump from throwing and
        // losing the whole save over one bad character.
        Files::Write(path, JsonSerializer::Write(state).dump(4, ' ', false, Json::error_handler_t::replace));
        return true;
    } catch (const std::exception& error) {
        LogFile::MsgFormat("Failed to SaveState to {0}, with exception {1}", path.string(), error.what());
        return false;
    }
}

std::optional<SerialisableState> Simulation::LoadState(const std::filesystem::path& fileName) {
    const std::filesystem::path path = DataFolders::Persistent() / fileName;
    const std::optional<std::string> text = Files::Read(path);
    // A file that cannot be read is only noted, while one that is read but does not parse is
    // logged as a failure; the caller gets none for both.
    if (!text) {
        Log::Info("File not found: {}", path.string());
        return std::nullopt;
    }
    try {
        if (SerialisableState state; JsonSerializer::Parse(*text, state).Succeeded())
            return state;
        LogFile::MsgFormat("Failed to load state from {0}", path.string());
    } catch (const std::exception& error) {
        LogFile::MsgFormat("failed to LoadState from {0} with exception {1}", path.string(), error.what());
    }
    return std::nullopt;
}

// The folder is already joined on here. SaveState and LoadState join it again, which changes
// nothing for an absolute path, because the right side then replaces the left.
std::filesystem::path Simulation::SimulationStateFileName() {
    return DataFolders::Persistent() / "simulationState";
}

} // namespace Stonefray
