#include "dev/OnlineSoak.h"

#include "dev/LossyForwarder.h"
#include "dev/drive/PuppetProcess.h"
#include "engine/core/Files.h"
#include "platform/LocalServer.h"

#include <fmt/format.h>

#include <atomic>
#include <mutex>
#include <sstream>
#include <thread>

namespace Stonefray {
namespace {

using Clock = std::chrono::steady_clock;

/// Long enough that the two games always meet each other, never the computer.
constexpr std::string_view ComputerWait = "3600";
/// A match lasts at most four minutes of play, and the network may slow it.
constexpr std::string_view PlayLimit = "600";
/// Both sides end on the same frame, so one may trail the other by no more than the network's lag.
constexpr std::chrono::seconds LongestLag{60};

/// How one side saw the end of its match.
struct Ending {
    std::string result;
    int frame = -1;
    std::string checksum;
    bool desync = false;

    static Ending Parse(const std::string& answer) {
        Ending ending;
        std::string step;
        std::istringstream(answer) >> ending.result >> ending.frame >> ending.checksum >> step;
        ending.desync = step != "in-step";
        return ending;
    }
};

struct Report {
    bool desync = false;
    /// What the server said of a report that its check disproved.
    std::string checkedOtherwise;
    std::string error;
    std::string summary;
    LossyForwarder::Tally datagrams;
};

/// Whether two games' results fit one match. A match that ends level is lost by both sides, as the server scores it.
bool AreOpposite(const std::string& a, const std::string& b) {
    return (a == "won" && b == "lost") || (a == "lost" && b == "won") || (a == "lost" && b == "lost") ||
           (a == "tied" && b == "tied");
}

class OnlineMatch {
public:
    OnlineMatch(const OnlineSoakOptions& options, std::uint32_t seed)
        : m_Forwarder({.loss = options.lossPercent / 100,
                       .delay = std::chrono::milliseconds(options.delayMilliseconds),
                       .seed = seed}),
          m_Server(m_Folder.Path() / "server", 0,
                   {"--computer-wait", std::string(ComputerWait), "--relay-address",
                    fmt::format("127.0.0.1:{}", m_Forwarder.Port())},
                   ServerLog()),
          m_Seed(seed) {
        m_Forwarder.Start(m_Server.Address().port);
    }

    Report Play() {
        Report report;
        try {
            PlayBoth(report);
        } catch (const std::exception& error) {
            report.error = error.what();
        }
        report.datagrams = m_Forwarder.Counts();
        return report;
    }

private:
    void PlayBoth(Report& report) {
        PuppetProcess first(Settings("first", 2 * m_Seed));
        PuppetProcess second(Settings("second", 2 * m_Seed + 1));
        for (PuppetProcess* game : {&first, &second})
            for (const char* line :
                 {R"(logged "Completed Job: gs_login" within 60)", R"(logged "Completed Job: scene" within 60)",
                  "gone LoadingScreen/Content within 60"})
                game->Play(line);
        // One waits in the queue before the other joins it, so that they meet.
        first.Play("tap Casual within 30");
        first.Play(R"(logged "polling enabled" within 30)");
        second.Play("tap Casual within 30");
        for (PuppetProcess* game : {&second, &first})
            game->Play("scene scn_Gameplay within 60");

        const std::array<PuppetProcess*, 2> games{&first, &second};
        for (PuppetProcess* game : games)
            game->Send(fmt::format("play-random {} within 120", PlayLimit));
        std::array<Ending, 2> endings;
        std::string failure;
        std::array<bool, 2> answered{};
        std::optional<Clock::time_point> firstAnswer;
        while (!answered[0] || !answered[1]) {
            for (size_t side = 0; side < games.size(); ++side) {
                if (answered.at(side) || !games.at(side)->HasAnswered())
                    continue;
                answered.at(side) = true;
                firstAnswer = firstAnswer.value_or(Clock::now());
                try {
                    endings.at(side) = Ending::Parse(games.at(side)->AwaitAnswer());
                } catch (const std::exception& error) {
                    failure = failure.empty() ? error.what() : failure;
                }
            }
            if (firstAnswer && Clock::now() - *firstAnswer > LongestLag && (!answered[0] || !answered[1])) {
                failure = failure.empty() ? "one side's match went on long after the other's had ended" : failure;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        const auto& [a, b] = endings;
        // A side that saw the worlds part makes a desync, whatever became of the other one.
        report.desync = a.desync || b.desync;
        if (!failure.empty())
            throw std::runtime_error(failure);
        // The server answers a report once it has played the match again from what the relay passed on.
        for (PuppetProcess* game : games)
            game->Play(R"(logged "GameComplete success" within 60)");
        first.Quit();
        second.Quit();
        report.checkedOtherwise = CheckedOtherwise();

        report.desync |= a.frame != b.frame || a.checksum != b.checksum || !AreOpposite(a.result, b.result);
        report.summary =
            fmt::format("{} and {}, last frame {} and {}, checksum {} and {}{}", a.result, b.result, a.frame, b.frame,
                        a.checksum, b.checksum, a.desync || b.desync ? ", and a game saw the worlds part" : "");
    }

    std::filesystem::path ServerLog() const { return m_Folder.Path() / "server.log"; }

    /// What the server said of a report whose result its check of the match does not give.
    std::string CheckedOtherwise() const {
        std::istringstream lines(Files::Read(ServerLog()).value_or(""));
        for (std::string line; std::getline(lines, line);)
            if (line.find("which its turns cannot show") != std::string::npos ||
                line.find("which its turns decide otherwise") != std::string::npos)
                return line;
        return {};
    }

    std::vector<std::string> Settings(const std::string& name, std::uint32_t seed) const {
        return {"data=" + (m_Folder.Path() / name).string(), fmt::format("seed={}", seed),
                "server=" + m_Server.Address().HostAndPort()};
    }

    ScratchFolder m_Folder;
    LossyForwarder m_Forwarder;
    LocalServer m_Server;
    std::uint32_t m_Seed;
};

} // namespace

int RunOnlineSoak(const OnlineSoakOptions& options) {
    const Clock::time_point start = Clock::now();
    std::mutex mutex;
    std::atomic<int> next = 0;
    int desyncs = 0, errors = 0, checkedOtherwise = 0;
    LossyForwarder::Tally datagrams;
    const auto work = [&] {
        for (int index; (index = next++) < options.matches;) {
            const std::uint32_t seed = options.firstSeed + static_cast<std::uint32_t>(index);
            const Clock::time_point begun = Clock::now();
            Report report;
            try {
                report = OnlineMatch(options, seed).Play();
            } catch (const std::exception& error) {
                report.error = error.what();
            }
            const std::scoped_lock lock(mutex);
            desyncs += report.desync;
            checkedOtherwise += !report.checkedOtherwise.empty();
            errors += !report.error.empty();
            datagrams.forwarded += report.datagrams.forwarded;
            datagrams.dropped += report.datagrams.dropped;
            const auto seconds = std::chrono::duration<double>(Clock::now() - begun).count();
            fmt::print("seed {}: {}{}{} ({:.0f} s)\n", seed, report.desync ? "DESYNC: " : "",
                       report.error.empty() ? report.summary : "ERROR: " + report.error,
                       report.checkedOtherwise.empty() ? "" : "; CHECKED OTHERWISE: " + report.checkedOtherwise,
                       seconds);
            std::fflush(stdout);
        }
    };
    std::vector<std::jthread> workers;
    for (int i = 0; i < std::max(1, options.atOnce); ++i)
        workers.emplace_back(work);
    workers.clear();

    const std::uint64_t total = datagrams.forwarded + datagrams.dropped;
    fmt::print("{} online matches at {}% loss and {} ms delay, {} desyncs, {} checked otherwise, {} errors; {} "
               "datagrams, {} dropped ({:.1f}%); {:.0f} s\n",
               options.matches, options.lossPercent, options.delayMilliseconds, desyncs, checkedOtherwise, errors,
               total, datagrams.dropped,
               total ? 100.0 * static_cast<double>(datagrams.dropped) / static_cast<double>(total) : 0.0,
               std::chrono::duration<double>(Clock::now() - start).count());
    return desyncs == 0 && checkedOtherwise == 0 && errors == 0 ? 0 : 1;
}

} // namespace Stonefray
