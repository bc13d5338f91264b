// The saved state of an interrupted match, which is also a replay: a JSON file in the data folder that anything may
// have damaged. It is read from a file, as the game reads it, and each player's turns are taken out and written
// back, as the game does when it saves again.

#include "FuzzInput.h"
#include "battle/sim/Simulation.h"
#include "battle/sim/turns/SerialisableState.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "foundation/JsonSerializer.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <memory>

using namespace Stonefray;

namespace {

std::unique_ptr<ScratchFolder> s_Folder;

void CheckTurns(const SerialisableState::Peer& peer) {
    const std::optional<TurnStream> turns = peer.Turns();
    if (!turns)
        return;
    for (const SimulationTurn& turn : turns->m_Turns)
        for (const UserCommandPtr& command : turn.m_UserCommands)
            Fuzz::Require(command && command->IsEncodable(), "read a command that cannot be written");
    SerialisableState::Peer saved;
    saved.SetTurns(*turns);
    const std::optional<TurnStream> reread = saved.Turns();
    Fuzz::Require(reread && reread->m_Turns.size() == turns->m_Turns.size(), "saved turns read back otherwise");
    SerialisableState::Peer again;
    again.SetTurns(*reread);
    Fuzz::Require(again.turnStreamBase64 == saved.turnStreamBase64, "saved turns read back otherwise");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Log::SetConsoleLevel(LogType::Exception);
    s_Folder = std::make_unique<ScratchFolder>();
    DataFolders::SetRoot(s_Folder->Path());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path file = s_Folder->Path() / "simulationState";
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), size);
    const std::optional<SerialisableState> state = Simulation::LoadState(file);
    if (!state)
        return 0;
    for (const SerialisableState::Peer& peer : state->peerDetails)
        CheckTurns(peer);

    const std::string written = JsonSerializer::Write(*state).dump();
    SerialisableState reread;
    Fuzz::Require(JsonSerializer::Parse(written, reread).Succeeded(), "a saved state that cannot be read again");
    Fuzz::Require(JsonSerializer::Write(reread).dump() == written, "a saved state reads back otherwise");
    return 0;
}
