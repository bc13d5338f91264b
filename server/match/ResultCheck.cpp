#include "server/match/ResultCheck.h"

#include "battle/ai/AITypes.h"
#include "battle/sim/MatchDetails.h"
#include "battle/sim/SimTypes.h"
#include "battle/sim/Simulation.h"
#include "battle/units/BlockAndSpellTypes.h"
#include "battle/units/UnitTypes.h"
#include "data/DataTypes.h"
#include "data/GlobalConfig.h"
#include "data/profile/StonefrayUser.h"
#include "data/tables/GameMode.h"
#include "engine/core/CoreTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/LogThreadLevel.h"
#include "foundation/FoundationTypes.h"
#include "server/match/RelayedTurns.h"

#include <ctime>
#include <sys/eventfd.h>
#include <unistd.h>

namespace Stonefray::Server {
namespace {

/// What the server knows of the battle is the simulation alone: nothing of it is drawn or heard.
void RegisterSimulation() {
    static std::once_flag once;
    std::call_once(once, [] {
        RegisterCoreTypes();
        RegisterFoundationTypes();
        RegisterDataTypes();
        RegisterSimTypes();
        RegisterUnitTypes();
        RegisterBlockAndSpellTypes();
        RegisterAITypes();
    });
}

} // namespace

Json MatchFoundOf(const MatchRecord& match) {
    Json participants = Json::array();
    for (const MatchRecord::Participant& player : match.participants)
        participants.push_back(
            {{"id", player.playerId}, {"peerId", player.peerId}, {"participantData", player.publicData}});
    return {{"matchId", match.id}, {"matchData", match.matchData}, {"participants", participants}};
}

std::optional<BattleSetup> SetupOf(const Json& matchFound, bool softComputer) {
    // The very message that the devices were given, read as they read it.
    const std::shared_ptr<MatchDetails> details = MatchDetails::Create(matchFound);
    BattleSetup setup{.MatchId = details->m_matchId,
                      .RandomSeed = details->RandomSeed(),
                      .GameMode = GlobalConfig::Instance()->GetGameMode(details->m_data.m_gameMode),
                      .ArenaId = details->m_data.m_forcedArenaId,
                      .SoftComputer = softComputer};
    for (const auto& [id, participant] : details->m_participants)
        setup.Participants.push_back(participant);
    // The first person's side is played as this one's: a device never waits for its own turns, so the check then
    // asks whether that side's turns reach the decision.
    if (!details->m_participants.empty())
        setup.LocalPlayerIndex = details->m_participants.begin()->second.PlayerIndex();
    if (!setup.GameMode || !setup.HasBothSides())
        return std::nullopt;
    return setup;
}

namespace {

const SerialisableState::Peer* PeerOf(const SerialisableState& record, int playerIndex) {
    const auto found = std::ranges::find(record.peerDetails, playerIndex, &SerialisableState::Peer::playerIndex);
    return found != record.peerDetails.end() ? &*found : nullptr;
}

/// What this thread has run for, which a busy machine does not lengthen.
std::chrono::nanoseconds ThreadCpuTime() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

int LastTurn(const TurnStream& turns) {
    return turns.m_Turns.empty() ? -1 : turns.m_Turns.back().m_TurnNumber;
}

/// The turns of a side beyond the last one that `turns` holds, from another record of that side.
void Continue(TurnStream& turns, const SerialisableState::Peer* other) {
    const std::optional<TurnStream> more = other ? other->Turns() : std::nullopt;
    if (more)
        for (const SimulationTurn& turn : more->m_Turns)
            if (turn.m_TurnNumber == LastTurn(turns) + 1)
                turns.Add(turn);
}

std::optional<SerialisableState> RecordBetweenPeople(const MatchRecord& match,
                                                     const std::map<std::string, SerialisableState>& recordsByPlayer,
                                                     const RelayedTurns& relayed) {
    std::array<TurnStream, 2> turns;
    std::array<const MatchRecord::Participant*, 2> players{};
    for (const MatchRecord::Participant& player : match.participants) {
        const int index = player.peerId - 1;
        const std::optional<SerialisableState::Peer> heard = relayed.PeerOf(match.id, index);
        std::optional<TurnStream> stream = heard ? heard->Turns() : std::nullopt;
        if (index < 0 || index > 1 || players[index] || !stream)
            return std::nullopt;
        players[index] = &player;
        turns[index] = std::move(*stream);
    }
    // A game whose opponent has gone sends its turns to nobody, so the relay hears no more of them; that side's own
    // device has them. Its opponent's turns stop where the relay last passed them on, as they did for the game that
    // stayed, and are empty from there.
    for (const MatchRecord::Participant& player : match.participants) {
        const int index = player.peerId - 1;
        if (!relayed.HasLeft(match.id, 1 - index))
            continue;
        if (const auto own = recordsByPlayer.find(player.playerId); own != recordsByPlayer.end())
            Continue(turns[index], PeerOf(own->second, index));
    }
    for (int index = 0; index < 2; ++index)
        if (relayed.HasLeft(match.id, index))
            while (LastTurn(turns[index]) < LastTurn(turns[1 - index]))
                turns[index].Add({LastTurn(turns[index]) + 1});

    SerialisableState combined{.matchId = match.id};
    for (int index = 0; index < 2; ++index) {
        SerialisableState::Peer& peer = combined.peerDetails.emplace_back(
            SerialisableState::Peer{.playerIndex = index, .peerId = index + 1, .playerId = players[index]->playerId});
        peer.SetTurns(turns[index]);
    }
    return combined;
}

} // namespace

std::optional<SerialisableState> CombinedRecord(const MatchRecord& match,
                                                const std::map<std::string, SerialisableState>& recordsByPlayer,
                                                const RelayedTurns& relayed) {
    if (match.participants.size() == 2)
        return RecordBetweenPeople(match, recordsByPlayer, relayed);
    if (match.participants.size() != 1)
        return std::nullopt;
    const MatchRecord::Participant& person = match.participants.front();
    const auto own = recordsByPlayer.find(person.playerId);
    if (own == recordsByPlayer.end() || !PeerOf(own->second, person.peerId - 1))
        return std::nullopt;
    SerialisableState combined = own->second;
    combined.peerDetails.clear();
    // Both in the order of their player index, as a resumed match takes them.
    for (int index = 0; index < 2; ++index) {
        const SerialisableState::Peer* peer = PeerOf(own->second, index);
        if (!peer)
            return std::nullopt;
        combined.peerDetails.push_back(*peer);
    }
    return combined;
}

ResultChecker::ResultChecker(const std::filesystem::path& folder, int threads, int mostWaiting)
    : ResultChecker(folder, threads, mostWaiting, Budget()) {}

ResultChecker::ResultChecker(const std::filesystem::path& folder, int threads, int mostWaiting, Budget budget)
    : m_MostWaiting(mostWaiting), m_Budget(budget), m_Ready(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
    if (m_Ready < 0)
        throw std::system_error(errno, std::generic_category(), "eventfd");
    RegisterSimulation();
    for (int i = 0; i < threads; ++i)
        m_Threads.emplace_back(&ResultChecker::Work, this, folder / std::to_string(i));
}

ResultChecker::~ResultChecker() {
    {
        const std::lock_guard lock(m_Mutex);
        m_Stopping = true;
        m_Abandoning = true;
    }
    m_Wake.notify_all();
    for (std::thread& thread : m_Threads)
        thread.join();
    close(m_Ready);
}

bool ResultChecker::Check(Job job) {
    {
        const std::lock_guard lock(m_Mutex);
        const std::string matchId = job.matchFound.value("matchId", "");
        if (std::ranges::find(m_Checking, matchId) != m_Checking.end())
            return true;
        if (std::ssize(m_Jobs) >= m_MostWaiting)
            return false;
        m_Checking.push_back(matchId);
        m_Jobs.push_back(std::move(job));
    }
    m_Wake.notify_one();
    return true;
}

bool ResultChecker::IsChecking(std::string_view matchId) const {
    const std::lock_guard lock(m_Mutex);
    return std::ranges::find(m_Checking, matchId) != m_Checking.end();
}

std::vector<ResultChecker::Verdict> ResultChecker::TakeVerdicts() {
    std::uint64_t count = 0;
    [[maybe_unused]] const ssize_t read = ::read(m_Ready, &count, sizeof count);
    const std::lock_guard lock(m_Mutex);
    return std::exchange(m_Verdicts, {});
}

void ResultChecker::Work(const std::filesystem::path& folder) {
    // The battle that a check plays tells its own log all that it tells a player's; the operator reads only what the
    // check itself warns of.
    Log::SetConsoleLevelOnThisThread(LogType::Warning);
    // A folder of its own, so that nothing of a check reaches the accounts or another check.
    Engine engine(Engine::Options{.dataFolder = folder, .seed = 1, .someTypesOnly = true});
    std::shared_ptr<const GameTables> tablesInUse;
    for (;;) {
        Job job;
        {
            std::unique_lock lock(m_Mutex);
            m_Wake.wait(lock, [this] { return m_Stopping || !m_Jobs.empty(); });
            if (m_Stopping)
                return;
            job = std::move(m_Jobs.front());
            m_Jobs.pop_front();
        }
        if (job.tables != tablesInUse) {
            GlobalConfig::Instance()->SetTables(*job.tables, "server");
            tablesInUse = job.tables;
        }
        // The computer builds its deck from the person's cards, so the check is told them as the device was.
        StonefrayUser& user = StonefrayUser::GetLocalUser();
        user.PlayerId = job.localPlayerId;
        user.OnUserInventoryUpdated(job.inventory);
        user.OnUserDecksUpdated(job.decks);
        const LocalPlayerDetails player{.Inventory = job.inventory, .CurrentDeck = user.CreateCurrentDeck()};
        Verdict verdict{.matchId = job.matchFound.value("matchId", ""), .provisional = job.provisional};
        const std::chrono::nanoseconds started = ThreadCpuTime();
        // The thread's clock is a system call, which costs as much as a few frames: it is read every so often.
        constexpr int FramesBetweenClockReads = 16;
        int frames = 0;
        const ReplayBudget budget{.Spent = [&](const Simulation& sim) {
            verdict.overBudget =
                m_Abandoning || sim.ObjectCount() > m_Budget.objects ||
                (++frames % FramesBetweenClockReads == 0 && ThreadCpuTime() - started > m_Budget.cpuTime);
            return verdict.overBudget;
        }};
        try {
            // Made here: what the battle is given belongs to the engine that plays it.
            if (std::optional<BattleSetup> setup = SetupOf(job.matchFound, job.softComputer)) {
                setup->LocalPlayer = player;
                verdict.result = PlayReplay(engine, *setup, job.record, budget);
            } else {
                Log::Warning("Match {} cannot be set up to be checked", verdict.matchId);
            }
        } catch (const std::exception& fault) {
            Log::Error("The check of match {} failed: {}", verdict.matchId, fault.what());
        }
        if (verdict.overBudget) {
            verdict.result.reset();
            if (m_Abandoning)
                Log::Warning("The check of match {} is given up: the server is stopping", verdict.matchId);
            else
                Log::Warning("The check of match {} has spent its budget", verdict.matchId);
        }
        {
            const std::lock_guard lock(m_Mutex);
            std::erase(m_Checking, verdict.matchId);
            m_Verdicts.push_back(std::move(verdict));
        }
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = ::write(m_Ready, &one, sizeof one);
    }
}

} // namespace Stonefray::Server
