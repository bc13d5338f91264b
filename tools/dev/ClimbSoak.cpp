#include "dev/ClimbSoak.h"

#include "dev/drive/PuppetProcess.h"
#include "engine/core/Files.h"
#include "platform/LocalServer.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <mutex>
#include <regex>
#include <sstream>
#include <thread>

namespace Stonefray {
namespace {

using Clock = std::chrono::steady_clock;

enum class Style { Random, Learner, Eager };

constexpr std::array StyleNames{"random", "learner", "eager"};
constexpr std::array Styles{Style::Random, Style::Learner, Style::Eager};

/// The first Battles are the new player's, where the computer may go easy on them; the climb is judged on the rest.
constexpr int JudgedFrom = 6;
constexpr int FullClimb = 20;
constexpr int BattlesPerRange = 5;
/// Of the judged Battles: random play wins no more than a third, eager play at least two in five, and a learner at
/// least a quarter, never losing more than four in a row.
constexpr double MostForRandom = 1.0 / 3;
constexpr double LeastForEager = 2.0 / 5;
constexpr double LeastForLearner = 1.0 / 4;
constexpr int LongestLosingRunForLearner = 4;
/// The server scores a match once it has checked the game's record of it.
constexpr std::chrono::seconds LongestScoring{90};

/// The server's word for the game's.
std::string Scored(const std::string& shown) {
    return shown == "won" ? "win" : shown == "lost" ? "loss" : shown == "tied" ? "tie" : shown;
}

struct Battle {
    /// As the game showed it, and as the server scored it.
    std::string shown, scored;
    /// As the game knew it: "8003 Builder firm", or "soft" where it went easy.
    std::string opponent;
    int ratingBefore = 0, ratingAfter = 0;
};

struct Climb {
    Style style = Style::Random;
    std::uint32_t seed = 0;
    std::vector<Battle> battles;
    std::string error;
};

/// A new account in a real game against a server of its own, so that no other climber can be met in its queue.
class Climber {
public:
    Climber(Style style, std::uint32_t seed)
        : m_Style(style), m_Seed(seed),
          // The game plays the computer faster than real time, which a server on its own clock pays as a loss.
          m_Server(m_Folder.Path() / "server", 0, {"--computer-wait", "0", "--any-pace"},
                   m_Folder.Path() / "server.log") {}

    Climb Play(int battles, const std::function<void(const Climb&)>& onBattle) {
        Climb climb{.style = m_Style, .seed = m_Seed};
        try {
            PuppetProcess game({"data=" + (m_Folder.Path() / "game").string(), fmt::format("seed={}", m_Seed),
                                "server=" + m_Server.Address().HostAndPort()});
            for (const char* line :
                 {R"(logged "Completed Job: gs_login" within 60)", R"(logged "Completed Job: scene" within 60)",
                  "gone LoadingScreen/Content within 60"})
                game.Play(line);
            for (int number = 1; number <= battles; ++number) {
                climb.battles.push_back(PlayBattle(game, number));
                onBattle(climb);
            }
            game.Quit();
        } catch (const std::exception& error) {
            climb.error = error.what();
        }
        return climb;
    }

private:
    Battle PlayBattle(PuppetProcess& game, int number) {
        Battle battle;
        battle.ratingBefore = Rating();
        GoToBattle(game);
        const std::string answer = game.Play(m_Style == Style::Random    ? "play-random"
                                             : m_Style == Style::Learner ? "play-learner"
                                                                         : "play-match");
        battle.shown = answer.substr(0, answer.find(' '));
        battle.opponent = game.Play("opponent");
        game.Play(R"(logged "Send GameComplete" within 60)");
        // The game must go on running while the server checks its record, which it may be asked for again.
        const Clock::time_point deadline = Clock::now() + LongestScoring;
        for (;;) {
            const std::vector<std::string> outcomes = Outcomes();
            if (static_cast<int>(outcomes.size()) >= number && outcomes.back() != "unreported") {
                battle.scored = outcomes.back();
                break;
            }
            if (Clock::now() > deadline)
                throw std::runtime_error(fmt::format("the server has not scored Battle {}", number));
            game.Play("wait 0.5");
        }
        battle.ratingAfter = Rating();
        return battle;
    }

    /// As a player would, it lets the rewards of the last Battle fly home first, and closes whatever they open.
    static void GoToBattle(PuppetProcess& game) {
        constexpr int Tries = 5;
        for (int tried = 1;; ++tried)
            try {
                game.Play("back-to Battle within 120");
                game.Play("expect PlayerRewardSequencer.Playing false within 60");
                game.Play("wait 1");
                game.Play("back-to Battle within 120");
                game.Play("tap Battle within 5");
                game.Play("scene scn_Gameplay within 120");
                return;
            } catch (const std::exception&) {
                if (tried == Tries)
                    throw;
            }
    }

    std::string Admin(const std::string& command) const {
        const std::string line = fmt::format(R"("{}" --data-dir "{}" admin {} 2>&1)", LocalServer::Program().string(),
                                             (m_Folder.Path() / "server").string(), command);
        const std::unique_ptr<FILE, decltype(&pclose)> pipe(popen(line.c_str(), "r"), pclose);
        if (!pipe)
            throw std::runtime_error("the server's admin command cannot be run");
        std::string output;
        std::array<char, 4096> buffer;
        while (const size_t read = fread(buffer.data(), 1, buffer.size(), pipe.get()))
            output.append(buffer.data(), read);
        return output;
    }

    /// The account's, as the server has it.
    int Rating() const {
        const std::string players = Admin("players");
        std::smatch found;
        if (!std::regex_search(players, found, std::regex(R"( rating (\d+))")))
            throw std::runtime_error("the server lists no rating: " + players);
        return std::stoi(found[1]);
    }

    /// How the server scored each of the account's matches, oldest first.
    std::vector<std::string> Outcomes() const {
        std::vector<std::string> outcomes;
        std::istringstream lines(Admin("matches"));
        for (std::string line; std::getline(lines, line);)
            if (const size_t last = line.find_last_of(' '); last != std::string::npos)
                outcomes.push_back(line.substr(last + 1));
        return outcomes;
    }

    Style m_Style;
    std::uint32_t m_Seed;
    ScratchFolder m_Folder;
    LocalServer m_Server;
};

enum class Reading { Shown, Scored };

struct Tally {
    int battles = 0, wins = 0;
    void Add(const Battle& battle, Reading reading) {
        ++battles;
        wins += (reading == Reading::Shown ? Scored(battle.shown) : battle.scored) == "win";
    }
    double Share() const { return battles ? static_cast<double>(wins) / battles : 0; }
    std::string Text() const {
        return battles ? fmt::format("{:2}/{:<2} {:3.0f}%", wins, battles, 100 * Share()) : std::string("-");
    }
};

void PrintBattle(const Climb& climb) {
    const Battle& battle = climb.battles.back();
    fmt::print("{:<6} seed {:<3} Battle {:2}: {:<4} against {:<20} rating {:4} -> {:4}{}\n",
               StyleNames.at(static_cast<size_t>(climb.style)), climb.seed, climb.battles.size(), Scored(battle.shown),
               battle.opponent, battle.ratingBefore, battle.ratingAfter,
               Scored(battle.shown) == battle.scored ? "" : " (the server scored a " + battle.scored + ")");
    std::fflush(stdout);
}

/// Each kind's wins in each range of Battles, over all its accounts, and with the server's scores the ratings that
/// they reached. Gives each kind's share of the judged Battles.
std::array<double, Styles.size()> PrintTable(const std::vector<Climb>& climbs, int battles, Reading reading) {
    std::array<double, Styles.size()> judgedShares{};
    fmt::print("\n{:<12}", reading == Reading::Shown ? "won" : "scored wins");
    for (int first = 1; first <= battles; first += BattlesPerRange)
        fmt::print("{:<14}", fmt::format("Battles {}-{}", first, std::min(battles, first + BattlesPerRange - 1)));
    if (battles >= JudgedFrom)
        fmt::print("{:<14}", fmt::format("Battles {}-{}", JudgedFrom, battles));
    fmt::print("{}\n", reading == Reading::Shown ? "" : "ratings reached (highest)");
    for (const Style style : Styles) {
        std::vector<Tally> ranges((battles + BattlesPerRange - 1) / BattlesPerRange);
        Tally judged;
        std::vector<std::string> reached;
        for (const Climb& climb : climbs) {
            if (climb.style != style)
                continue;
            for (size_t i = 0; i < climb.battles.size(); ++i) {
                ranges.at(i / BattlesPerRange).Add(climb.battles[i], reading);
                if (static_cast<int>(i) + 1 >= JudgedFrom)
                    judged.Add(climb.battles[i], reading);
            }
            if (!climb.battles.empty()) {
                const auto highest = std::ranges::max(climb.battles, {}, &Battle::ratingAfter).ratingAfter;
                reached.push_back(fmt::format("{} ({})", climb.battles.back().ratingAfter, highest));
            }
        }
        fmt::print("{:<12}", StyleNames.at(static_cast<size_t>(style)));
        for (const Tally& range : ranges)
            fmt::print("{:<14}", range.Text());
        if (battles >= JudgedFrom)
            fmt::print("{:<14}", judged.Text());
        fmt::print("{}\n", reading == Reading::Shown ? "" : fmt::format("{}", fmt::join(reached, ", ")));
        judgedShares.at(static_cast<size_t>(style)) = judged.Share();
    }
    return judgedShares;
}

/// The most judged Battles in a row, as the game showed them, that an account of that kind lost, counting from the
/// Battles before them.
int LongestLosingRun(const std::vector<Climb>& climbs, Style style) {
    int longest = 0;
    for (const Climb& climb : climbs) {
        if (climb.style != style)
            continue;
        int run = 0;
        for (size_t i = 0; i < climb.battles.size(); ++i) {
            run = Scored(climb.battles[i].shown) == "win" ? 0 : run + 1;
            if (static_cast<int>(i) + 1 >= JudgedFrom)
                longest = std::max(longest, run);
        }
    }
    return longest;
}

/// Judged on the matches as they were played, which is what the game showed. Gives whether the ladder held.
bool PrintSummary(const std::vector<Climb>& climbs, int battles) {
    const auto [random, learner, eager] = PrintTable(climbs, battles, Reading::Shown);
    PrintTable(climbs, battles, Reading::Scored);
    int disagreements = 0;
    for (const Climb& climb : climbs)
        disagreements += static_cast<int>(std::ranges::count_if(
            climb.battles, [](const Battle& battle) { return Scored(battle.shown) != battle.scored; }));
    if (disagreements > 0)
        fmt::print("The server scored {} Battles otherwise than the game showed them\n", disagreements);
    const int learnerRun = LongestLosingRun(climbs, Style::Learner);
    fmt::print("The learner lost at most {} judged Battles in a row\n", learnerRun);
    if (battles < FullClimb)
        return true;
    const bool held = random <= MostForRandom && eager >= LeastForEager && learner >= LeastForLearner &&
                      learnerRun <= LongestLosingRunForLearner && disagreements == 0;
    fmt::print("{}: of Battles {} on, random play may win at most {:.0f}%, eager play must win at least {:.0f}% and a "
               "learner at least {:.0f}%, losing no more than {} in a row; the server must score every Battle as the "
               "game showed it\n",
               held ? "The ladder holds" : "THE LADDER DOES NOT HOLD", JudgedFrom, 100 * MostForRandom,
               100 * LeastForEager, 100 * LeastForLearner, LongestLosingRunForLearner);
    return held;
}

} // namespace

int RunClimb(const ClimbOptions& options) {
    const Clock::time_point start = Clock::now();
    std::vector<std::pair<Style, std::uint32_t>> accounts;
    for (int i = 0; i < options.accounts; ++i)
        for (const Style style : Styles)
            accounts.emplace_back(style, options.firstSeed + static_cast<std::uint32_t>(i));
    std::vector<Climb> climbs(accounts.size());
    std::mutex printing;
    {
        // Each climber waits mostly on its own game, so several climb at once.
        std::atomic<size_t> next = 0;
        std::vector<std::jthread> climbers;
        for (int i = 0; i < std::max(1, options.atOnce); ++i)
            climbers.emplace_back([&] {
                for (size_t account; (account = next++) < accounts.size();)
                    climbs[account] = Climber(accounts[account].first, accounts[account].second)
                                          .Play(options.battles, [&](const Climb& so) {
                                              const std::scoped_lock lock(printing);
                                              PrintBattle(so);
                                          });
            });
    }
    int errors = 0;
    for (const Climb& climb : climbs)
        if (!climb.error.empty()) {
            ++errors;
            fmt::print("{} seed {}: ERROR after {} Battles: {}\n", StyleNames.at(static_cast<size_t>(climb.style)),
                       climb.seed, climb.battles.size(), climb.error);
        }
    const bool held = PrintSummary(climbs, options.battles);
    fmt::print("{} accounts, {} Battles each, {} errors; {:.0f} s\n", climbs.size(), options.battles, errors,
               std::chrono::duration<double>(Clock::now() - start).count());
    return errors == 0 && held ? 0 : 1;
}

} // namespace Stonefray
