#pragma once

// Finished matches played again from their turns, so that the server pays on the result that it has computed rather
// than on the one it is told. Between people, each side's turns are those that the relay passed on from it; against
// the computer, those of the player's own device. Each check is bounded: a record that holds more than a match can is
// refused unread, and a check that spends its time or its room ends without a result.

#include "battle/sim/BattleSetup.h"
#include "battle/sim/ReplayCheck.h"
#include "battle/sim/turns/SerialisableState.h"
#include "server/storage/MatchRecord.h"

#include <atomic>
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

class RelayedTurns;

/// The match-found message that the devices of the match were given.
Json MatchFoundOf(const MatchRecord& match);
/// The setup of a battle as a device makes it from its match-found message, for this thread's engine and its tables.
/// None if the mode or the sides are unknown.
std::optional<BattleSetup> SetupOf(const Json& matchFound, bool softComputer);

/// The record that a match is checked on, from the devices' records by player id and what the relay passed on. Between
/// people, each side's turns are the relay's, and no device's record stands in for them; only where a side's opponent
/// left before the end, and the relay heard that side no more, does its own device's record go on from there, while
/// the side that left plays no further turns. Against the computer, the player's turns are those of the player's own
/// device. None if a side has nothing to play.
std::optional<SerialisableState> CombinedRecord(const MatchRecord& match,
                                                const std::map<std::string, SerialisableState>& recordsByPlayer,
                                                const RelayedTurns& relayed);

/// What playing a match again decided.
struct CheckVerdict {
    std::string matchId;
    /// None if the record could not be played to a decision.
    std::optional<ReplayResult> result;
    /// It ended for spending its budget.
    bool overBudget = false;
    /// As the job was.
    bool provisional = false;
};

/// A build under a sanitizer plays a match some ten times slower than an optimised one, and an honest match there,
/// played beside a full run of tests, can spend more than the whole budget of an optimised build: its checks are given
/// as much work, not as many seconds.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr int CheckSlowness = 10;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
inline constexpr int CheckSlowness = 10;
#else
inline constexpr int CheckSlowness = 1;
#endif
#else
inline constexpr int CheckSlowness = 1;
#endif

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
        /// The record may still grow: a side's turns that end before the result then prove nothing yet.
        bool provisional = false;
    };
    using Verdict = CheckVerdict;
    /// What one check may spend. A match that is honestly played takes a small part of each.
    struct Budget {
        std::chrono::milliseconds cpuTime{2000 * CheckSlowness};
        /// Of objects in the battle at once, for the room that they take.
        int objects = 2000;
    };

    /// Each thread keeps what its engine writes in a folder of its own below `folder`. At most `mostWaiting` matches
    /// wait for a thread.
    ResultChecker(const std::filesystem::path& folder, int threads, int mostWaiting = 32);
    ResultChecker(const std::filesystem::path& folder, int threads, int mostWaiting, Budget budget);
    ~ResultChecker();
    ResultChecker(const ResultChecker&) = delete;
    ResultChecker& operator=(const ResultChecker&) = delete;

    /// A match already being checked is not checked twice. False if the queue is full: the match is not checked.
    bool Check(Job job);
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
    const int m_MostWaiting;
    const Budget m_Budget;
    bool m_Stopping = false;
    /// Read by the checks under way, which end as soon as they see it.
    std::atomic<bool> m_Abandoning = false;
    int m_Ready = -1;
    std::vector<std::thread> m_Threads;
};

} // namespace Stonefray::Server
