#include "battle/sim/Simulation.h"

#include "battle/sim/Battle.h"
#include "battle/sim/GameManager.h"
#include "battle/sim/Player.h"
#include "battle/sim/look/LookQueue.h"
#include "engine/core/Text.h"
#include "foundation/LogFile.h"
#include "foundation/ReleaseAssert.h"

#include <charconv>

namespace Stonefray {
namespace {

/// Four seconds behind is too far to make up at normal speed.
constexpr int CatchUpThresholdFrames = 120;
/// More than any match lasts, so that only the turns in hand limit a catch-up.
constexpr float CatchUpSeconds = 100'000;

/// An instant command runs at once on its own device, outside any frame, and touches only its player's mana and hand.
void ExecuteInstantCommand(SimulationState& state, const UserCommand& command) {
    try {
        state.ExecuteUserCommand(command);
    } catch (const CommandRefused& refusal) {
        // As for a player who does not exist: its turn refuses it too.
        Log::Warning("Not executing user command: {}: {}", command.Describe(), refusal.what());
    }
}

} // namespace

void Simulation::Init(std::string_view matchId, std::uint32_t randomSeed) {
    m_MatchId = matchId;
    m_MatchIdCheck = CalcMatchIdCheck(matchId);
    m_State.SetRandomSeed(randomSeed);
    LogFile::MsgFormat("Initialise Simulation for Match: {0}", m_MatchIdCheck);
    m_SimulationTick = {.m_DeltaTime = 1.0f / SimulationRateHtz,
                        .m_FixedDeltaTime = Fixed64::One / SimulationRateHtz,
                        .m_Simulation = this,
                        .m_GameManager = GameManager::Instance(),
                        .m_Battle = &Battle::Current()};
    IRelayLink::OnPeerUpdate.Add(this, &Simulation::OnPeerUpdate);
    IRelayLink::OnPeerConnectionStateChanged.Add(this, &Simulation::OnPeerConnectionStateChanged);

    m_Peers.clear();
    for (int playerIndex = 0; playerIndex < MaxPeers; ++playerIndex)
        AddOpeningTurns(m_Peers.emplace_back(playerIndex, playerIndex + 1));
}

void Simulation::ReserveTurns(Fixed64 matchSeconds) {
    constexpr int MostSeconds = 30 * 60;
    const int seconds = std::clamp(matchSeconds.ToInt(), 0, MostSeconds);
    m_TurnsToReserve = seconds * SimulationRateHtz / SimulationFramesPerTurn + TurnBuffer + 1;
    for (Peer& peer : m_Peers)
        peer.ReserveTurns(m_TurnsToReserve);
}

void Simulation::Destroy() {
    IRelayLink::OnPeerUpdate.RemoveAll(this);
    IRelayLink::OnPeerConnectionStateChanged.RemoveAll(this);
    ReportRefusals();
}

void Simulation::ReportRefusals() {
    for (size_t side = 0; side < m_Refusals.size(); ++side) {
        Refusals& refusals = m_Refusals[side];
        if (refusals.count > 1)
            Log::Warning("Refused {} user commands from player {} in match {}, the first at frame {}: {}",
                         refusals.count, side, m_MatchId, refusals.firstFrame, refusals.first);
        refusals = {};
    }
}

void Simulation::Tick(bool advanceSimulation, float timeDelta) {
    const int target = TargetSimulationFrame();
    const bool catchUp =
        advanceSimulation && !PlayingReplay && target - LocalSimulationFrame() > CatchUpThresholdFrames;
    SetCatchingUp(catchUp);
    if (advanceSimulation) {
        if (catchUp)
            m_SimulationTickAccumulator = CatchUpSeconds;
        m_SimulationTickAccumulator += TimeScale * timeDelta;
        RunFrames(target);
    }
    if (m_HasFaulted) {
        // Half a frame cannot be run again, and a world that went on from one would part from the other device's.
        if (!std::exchange(m_HasLeftAfterFault, true) && m_SimulationTick.m_GameManager)
            m_SimulationTick.m_GameManager->AbandonMatch();
        return;
    }
    SendPeerUpdate();
    if (!CheckingRecord)
        UpdatePeerTimeout();
}

bool Simulation::AddUserCommand(UserCommandPtr command) {
    if (!command->IsEncodable()) {
        Log::Error("Refusing a user command with a value out of range: {}", command->Describe());
        // An instant command has done nothing yet, but a spawn has left its marker on the board.
        if (!command->IsInstantUserCommand())
            command->OnDiscarded();
        return false;
    }
    if (command->IsInstantUserCommand())
        ExecuteInstantCommand(m_State, *command);
    const int player = command->m_PlayerIndex;
    const bool isLocal = Player::GetLocalPlayer() && Player::GetLocalPlayer()->PlayerIndex() == player;
    (IsComputerPeer(player) && !isLocal ? m_ComputerCommands[player] : m_PendingCommands).push_back(command);
    OnUserCommandAdded(*command);
    return true;
}

bool Simulation::AllowsScriptedCommands() const {
    if (PlayingReplay || CheckingRecord)
        return false;
    const Ref<Player> local = Player::GetLocalPlayer();
    return std::ranges::none_of(m_Peers, [&](const Peer& peer) {
        return peer.WaitForTurns() && (!local || peer.PlayerIndex != local->PlayerIndex());
    });
}

bool Simulation::IsComputerPeer(int playerIndex) const {
    const Peer* peer = GetPeer(playerIndex);
    return peer && peer->m_IsAI && !peer->m_IsSpectator;
}

void Simulation::DiscardPendingUserCommands() {
    if (m_PendingCommands.empty())
        return;
    LogFile::MsgFormat("Discarding {0} pending UserCommands...", m_PendingCommands.size());
    for (const UserCommandPtr& command : std::exchange(m_PendingCommands, {}))
        command->OnDiscarded();
    // Its draws have been made in the hand that is shown, and are not undone one by one.
    if (const Ref<Player> local = Player::GetLocalPlayer())
        RestoreImmediateBooks(local->PlayerIndex());
}

std::vector<UserCommandPtr> Simulation::CommandsInFlight(int playerIndex) const {
    std::vector<UserCommandPtr> commands;
    const Ref<Player> local = Player::GetLocalPlayer();
    const bool isLocal = local && local->PlayerIndex() == playerIndex;
    const Peer* peer = isLocal ? &m_Peers.at(playerIndex) : GetPeer(playerIndex);
    if (!peer || (!isLocal && !IsComputerPeer(playerIndex)))
        return commands;
    for (int number = m_LastExecutedTurn + 1; const Turn* turn = peer->GetTurn(number); ++number)
        std::ranges::copy(turn->m_UserCommands, std::back_inserter(commands));
    std::ranges::copy(isLocal ? m_PendingCommands : m_ComputerCommands.at(playerIndex), std::back_inserter(commands));
    std::erase_if(commands, [&](const UserCommandPtr& command) { return command->m_PlayerIndex != playerIndex; });
    return commands;
}

void Simulation::RestoreImmediateBooks(int playerIndex) {
    const Ref<Player> player = Player::GetPlayerForPlayerIndex(playerIndex);
    if (!player)
        return;
    player->RestoreImmediateBooks();
    // What is still on its way has been charged and drawn in the books just dropped, so it is charged and drawn again.
    using enum UserCommand::Type;
    for (const UserCommandPtr& command : CommandsInFlight(playerIndex))
        if (command->m_Type == ChargeMana || command->m_Type == ChargeBlockTime || command->m_Type == DrawUnitCard)
            ExecuteInstantCommand(m_State, *command);
    player->OnBooksRestored();
}

int Simulation::TargetSimulationFrame() const {
    const int turn = GetHighestCommonPeerTurn();
    return turn == INT_MAX ? -1 : (turn + 1) * SimulationFramesPerTurn - 1;
}

int Simulation::GetHighestCommonPeerTurn() const {
    int turn = INT_MAX;
    for (const Peer& peer : m_Peers)
        if (peer.WaitForTurns())
            turn = std::min(turn, peer.HighestTurn());
    return turn;
}

void Simulation::SetPlayerFlags(int playerIndex, bool isBot, bool isSpectator) {
    ReleaseAssert::Assert(GetPeer(playerIndex), "Trying to set simulation peer flags for unknown player index");
    if (GetPeer(playerIndex)) {
        m_Peers[playerIndex].m_IsAI = isBot;
        m_Peers[playerIndex].m_IsSpectator = isSpectator;
    }
}

const Simulation::Peer* Simulation::GetPeer(int playerIndex) const {
    return playerIndex >= 0 && playerIndex < std::ssize(m_Peers) ? &m_Peers[playerIndex] : nullptr;
}

std::vector<int> Simulation::AcknowledgedTurn(int playerIndex) const {
    const Peer* peer = GetPeer(playerIndex);
    return peer ? std::vector<int>(peer->m_AcknowledgedTurns.begin(), peer->m_AcknowledgedTurns.end())
                : std::vector<int>{};
}

std::uint16_t Simulation::CalcMatchIdCheck(std::string_view matchId) {
    constexpr size_t Digits = 16;
    const std::string_view tail = Text::Trim(matchId.substr(matchId.size() - std::min(matchId.size(), Digits)));
    std::uint64_t value = 0;
    const char* end = tail.data() + tail.size();
    // Modulo 65535, not 65536: the other device does the same.
    return std::from_chars(tail.data(), end, value, 16).ptr == end ? value % UINT16_MAX : 0;
}

void Simulation::AddOpeningTurns(Peer& peer) {
    for (int number = 0; number < TurnBuffer; ++number)
        peer.AddTurn({number});
}

Simulation::Peer& Simulation::LocalPeer() {
    return m_Peers.at(Player::GetLocalPlayer()->PlayerIndex());
}

void Simulation::SetCatchingUp(bool catchingUp) {
    m_SimulationTick.m_IsReadOnly = catchingUp || PlayingReplay;
    if (std::exchange(m_SimulationTick.m_IsCatchingUp, catchingUp) != catchingUp)
        OnSimulationCatchup(catchingUp);
}

void Simulation::RunFrames(int targetFrame) {
    while (!m_HasFaulted && !m_Halted && m_SimulationTickAccumulator >= m_SimulationTick.m_DeltaTime) {
        m_SimulationTickAccumulator -= m_SimulationTick.m_DeltaTime;
        const int frame = LocalSimulationFrame();
        if (frame >= targetFrame) {
            // Banking the time spent waiting would make a late turn cause a burst.
            m_SimulationTickAccumulator = 0;
            return;
        }
        // -1 % 5 is not 0, so the very first frame starts no turn.
        const int turn = frame % SimulationFramesPerTurn == 0 ? frame / SimulationFramesPerTurn : DoNotExecuteThisTurn;
        LookQueue::Hold();
        try {
            if (turn != DoNotExecuteThisTurn)
                ExecutePeerTurns(turn);
            m_State.SimulateFrame(m_SimulationTick);
        } catch (const std::exception& error) {
            LookQueue::Discard();
            return ReportFault(error.what());
        } catch (...) {
            LookQueue::Discard();
            return ReportFault("an exception of an unknown type");
        }
        LookQueue::Deliver();
        if (turn != DoNotExecuteThisTurn)
            GenerateNextLocalTurn(turn + TurnBuffer);
    }
}

void Simulation::ExecutePeerTurns(int turnNumber) {
    const Turn* localTurn = LocalPeer().GetTurn(turnNumber);
    if (!localTurn)
        return;
    const std::uint32_t localChecksum = localTurn->m_SimulationCRC;
    for (Peer& peer : m_Peers) {
        if (!peer.WaitForTurns())
            peer.AddTurn({turnNumber});
        const Turn* turn = peer.GetTurn(turnNumber);
        if (!turn)
            return;

        // Once play is over, the closing sequence changes each device's world on its own time.
        const bool comparable =
            localChecksum != 0 && turn->m_SimulationCRC != 0 && m_SimulationTick.m_GameManager->IsGamePlaying();
        if (comparable && turn->m_SimulationCRC != localChecksum && !m_IsDesyncd)
            ReportDesync(localChecksum, turn->m_SimulationCRC);

        bool droppedOwn = false;
        for (const UserCommandPtr& command : turn->m_UserCommands)
            droppedOwn |= !RunTurnCommand(peer, *command);
        m_LastExecutedTurn = turnNumber;
        // Only the device that added a command keeps immediate books by it. While catching up the local player's are
        // rebuilt from the turns anyway; the computer's never are, so a check puts them right as the match did.
        const bool isComputer = IsComputerPeer(peer.PlayerIndex);
        if (droppedOwn && (isComputer || (&peer == &LocalPeer() && !m_SimulationTick.m_IsCatchingUp)))
            RestoreImmediateBooks(peer.PlayerIndex);
    }
}

bool Simulation::RunTurnCommand(const Peer& sender, const UserCommand& command) {
    try {
        // A device speaks for its own side only; the computer's sides speak in turns of their own.
        if (command.m_PlayerIndex != sender.PlayerIndex && !command.m_IsScripted)
            throw CommandRefused(fmt::format("It names player {}", command.m_PlayerIndex));
        if (!m_State.ExecuteUserCommand(command, &UserCommand::OnTurn))
            return false;
        // The computer keeps its own immediate books as it plays, caught up or not. The shown mana needs no
        // rebuilding: it is the turn mana less the charges still on their way, of which a catch-up leaves none.
        const bool rebuildsBooks = m_SimulationTick.m_IsCatchingUp && !IsComputerPeer(sender.PlayerIndex) &&
                                   command.m_Type != UserCommand::Type::ChargeMana;
        const bool executes = rebuildsBooks || !command.IsInstantUserCommand();
        return !executes || m_State.ExecuteUserCommand(command);
    } catch (const CommandRefused& refusal) {
        // Not an error of this device: the other device, or a check of the record, refuses it alike. An honest game
        // meets one only where the other side's move lands first on what its own command needed (a theft of its
        // mana, a fog on its cell).
        ++m_RefusedCommands;
        // Told at the first of a side's, and counted after that: an honest game meets very few, and a sender's flood
        // would otherwise grow the log by a line a command.
        if (sender.PlayerIndex < 0 || sender.PlayerIndex >= MaxPeers)
            return false;
        Refusals& refusals = m_Refusals[static_cast<size_t>(sender.PlayerIndex)];
        if (refusals.count++ == 0) {
            refusals.firstFrame = LocalSimulationFrame();
            refusals.first = fmt::format("{}: {}", command.Describe(), refusal.what());
            Log::Warning("Refusing a user command from player {}: {} (any more of its refusals are counted)",
                         sender.PlayerIndex, refusals.first);
        }
        return false;
    }
}

void Simulation::GenerateNextLocalTurn(int turnNumber) {
    GenerateComputerTurns(turnNumber);
    if (LocalSimulationFrame() >= TargetSimulationFrame()) {
        LogFile::Msg("Discarding pending UserCommands, cannot simulate now");
        DiscardPendingUserCommands();
    }
    Peer& local = LocalPeer();
    if (local.GetTurn(turnNumber)) {
        DiscardPendingUserCommands();
        if (!m_SimulationTick.m_IsReadOnly)
            Log::Warning("Already has turn, but not doing catch-up");
        return;
    }
    local.AddTurn({turnNumber, SimulationStateCRC(), std::exchange(m_PendingCommands, {})});
    local.m_TimeSinceLastUpdateRecieved = 0;
}

void Simulation::GenerateComputerTurns(int turnNumber) {
    // The computer's turns are made here, at the local one's number, on every device that runs it and in a check:
    // they wait for nobody.
    const Peer& local = LocalPeer();
    for (Peer& peer : m_Peers) {
        std::vector<UserCommandPtr> commands = std::exchange(m_ComputerCommands[peer.PlayerIndex], {});
        if (&peer == &local || !IsComputerPeer(peer.PlayerIndex) || peer.GetTurn(turnNumber))
            std::ranges::for_each(commands, &UserCommand::OnDiscarded);
        else
            peer.AddTurn({turnNumber, 0, std::move(commands)});
    }
}

void Simulation::ForgetComputerTurns() {
    for (Peer& peer : m_Peers) {
        // Only a side that the computer itself plays: one that is merely not waited for may have been played by a
        // developer's tool in its name.
        const Ref<Player> player = Player::GetPlayerForPlayerIndex(peer.PlayerIndex);
        if (!IsComputerPeer(peer.PlayerIndex) || !player || !player->m_IsAI)
            continue;
        peer.ClearTurns();
        AddOpeningTurns(peer);
    }
}

void Simulation::ReportDesync(std::uint32_t localChecksum, std::uint32_t peerChecksum) {
    LogFile::MsgFormat("Desync detected: {0} != {1}", localChecksum, peerChecksum);
    m_IsDesyncd = true;
    OnDesync();
    m_State.Dump();
}

void Simulation::ReportFault(std::string_view what) {
    m_HasFaulted = true;
    LogFile::MsgFormat("Simulation fault in frame {0}: {1}", LocalSimulationFrame() + 1, what);
    Log::Error("Simulation fault in frame {}: {}", LocalSimulationFrame() + 1, what);
    if (std::exchange(m_IsDesyncd, true))
        return;
    OnDesync();
    Guarded([&] { m_State.Dump(); });
}

} // namespace Stonefray
