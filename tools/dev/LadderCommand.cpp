/*
 * Plays a large batch of headless matches on several threads and prints a table of how the
 * computer's personas fared. A first engine lists the personas, and each is paired with the three
 * kinds of person in a fixed order that the table's columns rely on. The threads draw match
 * numbers from one shared counter, and a number gives both the pairing and the seed. Each match
 * runs in an engine of its own, and its result is added to the pairing's sum under a lock. The
 * table is printed once the threads have been joined.
 */
#include "dev/LadderCommand.h"

#include "app/GameTypes.h"
#include "backend/startup/RemoteConfigManager.h"
#include "battle/sim/commands/SpawnCommands.h"
#include "data/GlobalConfig.h"
#include "data/profile/StonefrayUser.h"
#include "data/tables/AIPersonaTable.h"
#include "devtools/GreedyPlay.h"
#include "devtools/HeadlessMatch.h"
#include "devtools/LearnerPlay.h"
#include "devtools/RandomPlay.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Scenes.h"

#include <atomic>
#include <mutex>
#include <thread>
#include <variant>

namespace Stonefray {
namespace {

using enum GameManager::GameState;

/// Well above the rating below which the computer goes easy on a new player, and well below it.
constexpr float SeasonedRating = 1000;
constexpr float NewRating = 0;

enum class Person { Random, Learner, Eager };
// Has to equal the number of kinds that RunLadder pairs with each persona, since PrintLadder steps
// through the results by it.
constexpr int PersonCount = 3;

struct Pairing {
    int personaId = 0;
    Person person = Person::Random;
};

struct Result {
    /// From the computer's side.
    int wins = 0, losses = 0, ties = 0;
    // Counts the spawn commands that each side gave, summed over the matches.
    int computerCards = 0, personCards = 0;
    int errors = 0;
};

/// One match, with an engine of its own, so that the thread that plays it changes nothing.
class LadderMatch : public Object {
public:
    LadderMatch(std::uint32_t seed, bool soft) : m_Seed(seed), m_Soft(soft) {
        // An error logged while this object listens marks the match as failed, even if it is
        // played to its end.
        Log::OnMessage.Add(this, [this](LogType type, const std::string&) { m_Failed |= type >= LogType::Error; });
    }

    void Play(const Pairing& pairing, Result& result) {
        // Declared before the engine, so that the folder is still there while the engine is being
        // destroyed.
        const ScratchFolder dataFolder;
        Engine engine({.dataFolder = dataFolder.Path(), .seed = m_Seed});
        // The computer seeds its own choices from the clock.
        Time::SetWallClock(std::chrono::sys_days(std::chrono::January / 7 / 2030) + std::chrono::seconds(m_Seed));
        Scenes::MakePersistent(GameObject::Create("Remote")->AddComponent<RemoteConfigManager>()->Owner());
        StonefrayUser::GetLocalUser().SkillRating = m_Soft ? NewRating : SeasonedRating;
        const bool played = Guarded([&] {
            MatchSetup setup{.opponent = MatchSetup::Opponent::Computer, .personaId = pairing.personaId};
            // The seed and the persona as eight hex digits each: seed 1 with persona 12 gives
            // 000000010000000c. The kind of person is not part of it.
            setup.matchId = fmt::format("{:08x}{:08x}", m_Seed, pairing.personaId);
            HeadlessMatch match(engine, setup);
            // Holds whichever player this pairing needs, built in place. It is declared after the
            // match and so is destroyed before it.
            std::variant<std::monostate, RandomPlay, LearnerPlay, GreedyPlay> person;
            if (pairing.person == Person::Random)
                person.emplace<RandomPlay>(setup.localPlayerIndex, m_Seed);
            else if (pairing.person == Person::Learner)
                person.emplace<LearnerPlay>(setup.localPlayerIndex);
            else
                person.emplace<GreedyPlay>(setup.localPlayerIndex);
            // Indexed by player index, like the command's own field, and not by computer and
            // person.
            std::array<int, 2> cards{};
            GameManager::Sim()->OnUserCommandAdded.Add(this, [&cards](const UserCommand& command) {
                if (const auto* unit = dynamic_cast<const UserCommandSpawnUnit*>(&command))
                    ++cards.at(unit->m_PlayerIndex);
            });
            match.RunUntil(GAME_OVER_SEQUENCE);
            // A negative lead means a tie. There are two players, 0 and 1, so the computer has the
            // index that the local player does not. If the match throws before this point, it adds
            // to none of the three counts.
            const int lead = GameManager::Instance()->GetPlayerInLead();
            const int computer = 1 - setup.localPlayerIndex;
            (lead < 0 ? result.ties : lead == computer ? result.wins : result.losses) += 1;
            result.computerCards += cards[computer];
            result.personCards += cards[setup.localPlayerIndex];
        });
        // Adds at most one per match, however many errors were logged.
        result.errors += !played || m_Failed;
    }

private:
    std::uint32_t m_Seed;
    bool m_Soft;
    bool m_Failed = false;
};

void PrintLadder(const std::vector<Pairing>& pairings, const std::vector<Result>& results, int matches) {
    const GlobalConfig& config = GlobalConfig::WithShippedTables();
    // A percentage of the matches asked for: 13 wins of 20 give 65.0. A match that failed still
    // counts in the divisor.
    const auto share = [matches](int part) { return 100.0 * part / matches; };
    fmt::print("persona            against random play            against a learner              against eager play\n");
    fmt::print("                   won    tied  cards (theirs)    won    tied  cards (theirs)    won    tied  cards "
               "(theirs)\n");
    // The three results of a persona lie side by side, in the order random, learner, eager, as the
    // heading has them.
    for (size_t i = 0; i < pairings.size(); i += PersonCount) {
        const PersonaRow* row = config.GetAIPersona(pairings[i].personaId);
        fmt::print("{} {:<12}", pairings[i].personaId, row ? row->name : "?");
        for (const Result& result : {results[i], results[i + 1], results[i + 2]})
            fmt::print("  {:5.1f}% {:5.1f}% {:5.1f} ({:4.1f})   ", share(result.wins), share(result.ties),
                       static_cast<double>(result.computerCards) / matches,
                       static_cast<double>(result.personCards) / matches);
        fmt::print("\n");
    }
}

} // namespace

int RunLadder(int matches, std::uint32_t firstSeed, int jobs, bool soft) {
    RegisterGameTypes();
    Log::SetConsoleLevel(LogType::Exception);
    std::vector<Pairing> pairings;
    {
        // This engine serves to read the persona table and is gone before a worker makes its own.
        const ScratchFolder dataFolder;
        const Engine engine({.dataFolder = dataFolder.Path()});
        for (const int persona : GlobalConfig::WithShippedTables().AIPersonaTable().Table().Keys())
            for (const Person person : {Person::Random, Person::Learner, Person::Eager})
                pairings.push_back({persona, person});
    }
    std::vector<Result> results(pairings.size());
    std::mutex resultsLock;
    const int total = matches * static_cast<int>(pairings.size());
    std::atomic<int> next = 0;
    const auto play = [&] {
        // Taking a number and advancing the counter are one atomic step, so no match is played
        // twice. With 20 matches per pairing, number 45 is pairing 45 / 20 = 2 with seed firstSeed
        // + 45 % 20 = firstSeed + 5. Every pairing thus meets the same run of seeds, which keeps
        // their shares comparable.
        for (int game; (game = next++) < total;) {
            const size_t pairing = static_cast<size_t>(game / matches);
            Result result;
            LadderMatch(firstSeed + static_cast<std::uint32_t>(game % matches), soft).Play(pairings[pairing], result);
            // Taken after the match is over, so the threads wait for each other just for the sums.
            const std::scoped_lock lock(resultsLock);
            Result& sum = results[pairing];
            sum.wins += result.wins, sum.losses += result.losses, sum.ties += result.ties;
            sum.computerCards += result.computerCards, sum.personCards += result.personCards;
            sum.errors += result.errors;
        }
    };
    {
        std::vector<std::jthread> workers;
        // Starts at 1 because the calling thread plays too: 4 jobs start three workers, and 1 job
        // or fewer starts none. The workers are joined when this block ends, so the results can be
        // read without the lock afterwards.
        for (int job = 1; job < jobs; ++job)
            workers.emplace_back(play);
        play();
    }
    {
        const ScratchFolder dataFolder;
        const Engine engine({.dataFolder = dataFolder.Path()});
        PrintLadder(pairings, results, matches);
    }
    // The exit code depends on failed matches alone, not on who won.
    int errors = 0;
    for (const Result& result : results)
        errors += result.errors;
    fmt::print("{} matches, {} errors\n", total, errors);
    return errors == 0 ? 0 : 1;
}

} // namespace Stonefray
