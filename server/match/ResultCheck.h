#pragma once

// Finished matches played again from the turns that their devices recorded, so that the server pays on the result
// that it has computed rather than on the one it is told. Each side's turns come from that side's own device: a
// device's record of its opponent is only what it claims to have received.

#include "battle/sim/BattleSetup.h"
#include "battle/sim/ReplayCheck.h"
#include "battle/sim/turns/SerialisableState.h"
#include "server/storage/MatchRecord.h"

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <thread>

namespace Stonefray {
struct GameTables;
}

namespace Stonefray::Server {

/// The match-found message that the devices of the match were given.
Json MatchFoundOf(const MatchRecord& match);
/// The setup of a battle as a device makes it from its match-found message, for this thread's engine and its tables.
/// None if the mode or the sides are unknown.
std::optional<BattleSetup> SetupOf(const Json& matchFound, bool softComputer);

/// One record that holds each side's turns as its own device sent them, from records by player id. A record without
/// its own side's turns gives a record without them, which cannot be played. None while a person's record is missing,
/// unless `othersStandIn`: their turns are then taken as another device received them.
std::optional<SerialisableState> CombinedRecord(const MatchRecord& match,
                                                const std::map<std::string, SerialisableState>& recordsByPlayer,
                                                bool othersStandIn = false);

/// Plays the matches that it is given on threads of its own, each with its own engine, and hands back what they
/// decided on the thread that asks.
class ResultChecker {
public:
    struct Job {
        Json matchFound;
        /// A computer goes easy on whoever was new to the game when the match began.
        bool softComputer = false;
        SerialisableState record;
        std::shared_ptr<const GameTables> tables;
        /// The player whose device the match is played on, as that device knew them: the computer chooses its deck
        /// from their cards.
        std::string localPlayerId;
        OrderedMap<int, int> inventory;
        /// As the section "playerDecks".
        Json decks;
    };
    struct Verdict {
        std::string matchId;
        /// None if the record could not be played to a decision.
        std::optional<ReplayResult> result;
    };

    /// Each thread keeps what its engine writes in a folder of its own below `folder`.
    ResultChecker(const std::filesystem::path& folder, int threads);
    ~ResultChecker();
    ResultChecker(const ResultChecker&) = delete;
    ResultChecker& operator=(const ResultChecker&) = delete;

    /// A match already being checked is not checked twice.
    void Check(Job job);
    bool IsChecking(std::string_view matchId) const;
    /// Readable while verdicts wait to be taken.
    int ReadyDescriptor() const { return m_Ready; }
    std::vector<Verdict> TakeVerdicts();

private:
    void Work(const std::filesystem::path& folder);

    mutable std::mutex m_Mutex;
    std::condition_variable m_Wake;
    std::deque<Job> m_Jobs;
    /// Queued or being played.
    std::vector<std::string> m_Checking;
    std::vector<Verdict> m_Verdicts;
    bool m_Stopping = false;
    int m_Ready = -1;
    std::vector<std::thread> m_Threads;
};

} // namespace Stonefray::Server
