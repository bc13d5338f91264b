#include "server/match/ResultCheck.h"

#include "battle/ai/AITypes.h"
#include "battle/sim/MatchDetails.h"
#include "battle/sim/SimTypes.h"
#include "battle/units/BlockAndSpellTypes.h"
#include "battle/units/UnitTypes.h"
#include "data/DataTypes.h"
#include "data/GlobalConfig.h"
#include "data/profile/StonefrayUser.h"
#include "engine/core/CoreTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "foundation/FoundationTypes.h"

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

} // namespace

std::optional<SerialisableState> CombinedRecord(const MatchRecord& match,
                                                const std::map<std::string, SerialisableState>& recordsByPlayer,
                                                bool othersStandIn) {
    if (recordsByPlayer.empty() || match.participants.empty())
        return std::nullopt;
    const auto ownRecord = [&](const MatchRecord::Participant& player) -> const SerialisableState* {
        const auto found = recordsByPlayer.find(player.playerId);
        return found != recordsByPlayer.end() ? &found->second : nullptr;
    };
    const SerialisableState* first = nullptr;
    for (const MatchRecord::Participant& player : match.participants) {
        const SerialisableState* own = ownRecord(player);
        if (!own && !othersStandIn)
            return std::nullopt;
        first = first ? first : own;
    }
    if (!first)
        return std::nullopt;

    SerialisableState combined = *first;
    combined.peerDetails.clear();
    for (const MatchRecord::Participant& player : match.participants) {
        const int playerIndex = player.peerId - 1;
        const SerialisableState* own = ownRecord(player);
        const SerialisableState& source = own ? *own : *first;
        if (const SerialisableState::Peer* peer = PeerOf(source, playerIndex))
            combined.peerDetails.push_back(*peer);
    }
    // A computer's side has no turns to take anybody's word for; its entry says only who it was.
    for (const SerialisableState::Peer& peer : first->peerDetails)
        if (!PeerOf(combined, peer.playerIndex) &&
            std::ranges::none_of(match.participants, [&](const MatchRecord::Participant& player) {
                return player.peerId - 1 == peer.playerIndex;
            }))
            combined.peerDetails.push_back(peer);
    return combined;
}

ResultChecker::ResultChecker(const std::filesystem::path& folder, int threads)
    : m_Ready(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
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
    }
    m_Wake.notify_all();
    for (std::thread& thread : m_Threads)
        thread.join();
    close(m_Ready);
}

void ResultChecker::Check(Job job) {
    {
        const std::lock_guard lock(m_Mutex);
        const std::string matchId = job.matchFound.value("matchId", "");
        if (std::ranges::find(m_Checking, matchId) != m_Checking.end())
            return;
        m_Checking.push_back(matchId);
        m_Jobs.push_back(std::move(job));
    }
    m_Wake.notify_one();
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
        StonefrayUser& user = StonefrayUser::GetLocalUser();
        user.PlayerId = job.localPlayerId;
        user.OnUserInventoryUpdated(job.inventory);
        user.OnUserDecksUpdated(job.decks);
        Verdict verdict{.matchId = job.matchFound.value("matchId", "")};
        try {
            // Made here: what the battle is given belongs to the engine that plays it.
            if (const std::optional<BattleSetup> setup = SetupOf(job.matchFound, job.softComputer))
                verdict.result = PlayReplay(engine, *setup, job.record);
            else
                Log::Warning("Match {} cannot be set up to be checked", verdict.matchId);
        } catch (const std::exception& fault) {
            Log::Error("The check of match {} failed: {}", verdict.matchId, fault.what());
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
