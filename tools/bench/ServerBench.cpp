/*
 * Loads a LocalServer through BackendConnection and reports the median and 99th-percentile latency
 * of the answers. Clients sign in and fall quiet before the timed part; then they either send from
 * their own answers or are paced by RunPaced. The loops here pump every connection's Update by
 * hand, so a loop that leaves a connection out leaves its answers unread. Load clients append to
 * one shared latency vector, which the benchmark sorts at the end. The last benchmark first gets,
 * plays and records a match for each Reporter, and sends the records during the paced run.
 */
#include "app/GameTypes.h"
#include "battle/sim/GameManager.h"
#include "battle/sim/MatchDetails.h"
#include "battle/sim/ReplayCheck.h"
#include "battle/sim/turns/SerialisableState.h"
#include "data/GameVersion.h"
#include "data/constants/Cards.h"
#include "data/constants/Match.h"
#include "data/constants/Profile.h"
#include "devtools/HeadlessMatch.h"
#include "devtools/RandomPlay.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "foundation/JsonSerializer.h"
#include "platform/LocalServer.h"
#include "platform/backend/BackendConnection.h"
#include "platform/backend/Protocol.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <deque>

namespace Stonefray {
namespace {

using Clock = std::chrono::steady_clock;

// Also the number of Reporters, and half of the goal's rate: 100 clients, each sending every 100
// ms, make 1,000 requests a second. Changing it changes the rate that the paced benchmarks test.
constexpr int Clients = 100;
// Bounds the unpaced clients only: 100 clients with 200 requests each make 20,000 in a run. Paced
// clients stop by the clock instead.
constexpr int RequestsPerClient = 200;

/// Signs in, then sends each request as soon as the last is answered, unless it is paced. Two in three change the
/// account.
class LoadClient : public Object {
public:
    // The vector is kept by reference and must outlive the client. The sign-in has its own
    // callback rather than OnResponse, so it adds no latency and does not count in `answered`.
    LoadClient(const ServerAddress& server, std::vector<double>& latencies) : m_Latencies(latencies) {
        connection.Settings.Address = server;
        connection.Settings.Folder = m_Device.Path();
        connection.Start();
        connection.Send(connection.DeviceAuthenticationRequest(Constants::DefaultDisplayName),
                        {this, [this](const BackendResponse& response) { failed = response.HasErrors(); }});
    }

    void SendNext() {
        // The count of answers picks the kind of request. Deck changes fall on 1, 4, 7 and so on,
        // whose remainders by two alternate, so each one selects the other deck; preferences carry
        // the count itself and so differ every time.
        const BackendRequest request =
            answered % 3 == 0   ? BackendRequest::LogEvent("PlayerLogin").Set("ClientVersion", "1_0_0")
            : answered % 3 == 1 ? BackendRequest::LogEvent("ChangeDeck").Set("SelectedDeckIndex", answered % 2)
                                : BackendRequest::LogEvent("SavePreferences").Set("Preferences", {{"n", answered}});
        // Taken once the request is built, so that only sending and waiting are timed. There is
        // one such time per client, which is enough only while a client has a single request in
        // flight.
        m_Sent = Clock::now();
        awaiting = true;
        connection.Send(request, {this, &LoadClient::OnResponse});
    }

    BackendConnection connection;
    int answered = 0;
    bool failed = false;
    // Set by SendNext and cleared by its answer. RunPaced reads it so as not to send a second
    // request, which would overwrite m_Sent. The sign-in does not set it, so drain the clients
    // before sending.
    bool awaiting = false;
    /// Whether an answer sends the next request at once.
    bool paced = false;

private:
    void OnResponse(const BackendResponse& response) {
        m_Latencies.push_back(std::chrono::duration<double, std::milli>(Clock::now() - m_Sent).count());
        failed |= response.HasErrors();
        // Must come before SendNext, which sets it again; the other way round, a request in flight
        // would look answered.
        awaiting = false;
        // Counts first, so that the next request is of the next kind. The 200th answer makes the
        // count 200 and ends the chain.
        if (++answered < RequestsPerClient && !paced)
            SendNext();
    }

    ScratchFolder m_Device;
    std::vector<double>& m_Latencies;
    Clock::time_point m_Sent;
};

/// False if any request fails.
bool Drain(std::deque<LoadClient>& clients) {
    // An unpaced client sends its next request from inside the answer to the last, so one call
    // carries the whole load through. Failure is checked after every update, and returning early
    // can leave other requests in flight.
    while (NetworkActivity::Any()) {
        for (LoadClient& client : clients) {
            client.connection.Update();
            if (client.failed)
                return false;
        }
    }
    return true;
}

/// How many requests were answered, and how long the median and the 99th percentile took.
void Summarise(benchmark::State& state, std::vector<double>& latencies) {
    // Sorts the caller's vector in place; the indices below mean nothing otherwise.
    std::ranges::sort(latencies);
    state.SetItemsProcessed(std::ssize(latencies));
    // Needs at least one latency. With 20,000 of them the median is at index 10,000 and the 99th
    // percentile at 19,800.
    state.counters["median_ms"] = latencies[latencies.size() / 2];
    state.counters["p99_ms"] = latencies[latencies.size() * 99 / 100];
}

/// The goal: 1,000 requests a second, and 99% of them answered within 50 ms.
void ServerLoad(benchmark::State& state) {
    const ScratchFolder folder;
    const LocalServer server(folder.Path());
    std::vector<double> latencies;
    // A deque, because the callbacks hold each client's address and emplace_back leaves existing
    // elements where they are. It is declared after the server and the latencies, so the clients
    // are destroyed before either.
    std::deque<LoadClient> clients;
    for (int i = 0; i < Clients; ++i)
        clients.emplace_back(server.Address(), latencies);
    // Finishes the sign-ins outside the timed loop.
    bool succeeded = Drain(clients);

    for (auto _ : state) {
        // Starts one request per client; OnResponse sends the others while Drain pumps.
        for (LoadClient& client : clients)
            client.SendNext();
        succeeded &= Drain(clients);
    }
    if (!succeeded)
        return state.SkipWithError("A request failed");
    Summarise(state, latencies);
}
// One iteration is the whole run: `answered` is not reset, so another would send a single request
// per client. Real time is used because the wait for the server is what counts, not this thread's
// processor time.
BENCHMARK(ServerLoad)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

/// Each client sends every tenth of a second, for ten seconds, while `alongside` runs between rounds. False as soon
/// as a request fails or `alongside` says so.
bool RunPaced(std::deque<LoadClient>& clients, const std::function<bool()>& alongside) {
    using namespace std::chrono_literals;
    constexpr auto Interval = 100ms;
    constexpr auto Duration = 10s;
    const Clock::time_point start = Clock::now();
    std::vector<Clock::time_point> due;
    // Spreads the clients over the interval, so that they don't all send at once: client 0 is due
    // at 0 ms, client 1 at 1 ms and client 99 at 99 ms.
    for (int i = 0; i < Clients; ++i)
        due.push_back(start + Interval * i / Clients);
    while (Clock::now() < start + Duration) {
        for (int i = 0; i < Clients; ++i) {
            LoadClient& client = clients[i];
            if (!client.awaiting && Clock::now() >= due[i]) {
                client.SendNext();
                // Counted from the last due time and not from now, so that a late client catches
                // up and the average rate holds. If an answer takes 250 ms, the requests due at
                // 100 and 200 ms follow as soon as the client is free.
                due[i] += Interval;
            }
            client.connection.Update();
            if (client.failed)
                return false;
        }
        // Runs once a round on the clients' own thread, so whatever it takes delays their sending
        // and the reading of their answers.
        if (!alongside())
            return false;
    }
    return true;
}

/// The same clients at the goal's rate, each sending every tenth of a second: how long an answer takes when the
/// server is not saturated, so that the wait is the server's and not the queue's that saturating it builds up.
void ServerLatencyAtGoalRate(benchmark::State& state) {
    const ScratchFolder folder;
    const LocalServer server(folder.Path());
    std::vector<double> latencies;
    std::deque<LoadClient> clients;
    for (int i = 0; i < Clients; ++i)
        clients.emplace_back(server.Address(), latencies).paced = true;
    bool succeeded = Drain(clients);

    // RunPaced stops by the clock with requests perhaps still in flight, so Drain collects them.
    // It is skipped if the run failed.
    for (auto _ : state)
        succeeded &= RunPaced(clients, [] { return true; }) && Drain(clients);
    if (!succeeded || latencies.empty())
        return state.SkipWithError("A request failed");
    Summarise(state, latencies);
}
BENCHMARK(ServerLatencyAtGoalRate)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

/// Plays the match that a player was given, at random, as their device would, and gives the record that it sends and
/// whether the player won.
std::pair<Json, bool> RecordOf(Engine& engine, const Json& matchFound, const std::string& playerId,
                               std::uint32_t seed) {
    HeadlessMatch match(engine, MatchDetails::Create(matchFound), playerId, MatchSetup::StarterDeck());
    Json record;
    const Object listener;
    // The handler writes to the local `record`, so it must not run once this function has
    // returned. If it never runs, the record stays null.
    GameManager::Instance()->OnReplayRecorded.Add(
        &listener, [&](const SerialisableState& sent) { record = JsonSerializer::Write(sent); });
    const DecisionWatch watch;
    while (!GameManager::Instance()->IsGamePlaying())
        match.RunFrames(1);
    const RandomPlay local(0, seed);
    match.RunUntil(GameManager::GameState::GAME_OVER_SEQUENCE);
    // A match without a result counts as not won. Player 0 is the one that RandomPlay plays above.
    return {record, watch.Result() && watch.Result()->Winner == 0};
}

/// A player who starts a match against the computer and, when told, reports it with its record.
class Reporter : public Object {
public:
    explicit Reporter(const ServerAddress& server) {
        connection.Settings.Address = server;
        connection.Settings.Folder = m_Device.Path();
        // Added before the connection starts, so that the message cannot arrive unheard. A
        // non-empty matchId is the sign that the match was found.
        connection.OnMessage(Protocol::MatchFoundMessage).Add(this, [this](const BackendMessage& message) {
            matchFound = message.BaseData();
            matchId = matchFound.value("matchId", "");
        });
        connection.Start();
        // Starts a chain in which each answer sends the next request: sign-in, login,
        // configuration, then the search. It advances only while the connection is updated.
        connection.Send(
            connection.DeviceAuthenticationRequest(Constants::DefaultDisplayName),
            {this, [this](auto&) {
                 connection.Send(
                     BackendRequest::LogEvent("PlayerLogin").Set("ClientVersion", "1_0_0").Set("VersionHash", 0),
                     {this, &Reporter::AskForConfig});
             }});
    }

    void Report() {
        connection.Send(BackendRequest::LogEvent("SubmitReplay").Set("Data", record), {this, [](auto&) {}});
        // Taken after the record is sent, so the time covers only the answer to GameComplete,
        // which is also the only one that can set `failed`.
        m_Sent = Clock::now();
        connection.Send(BackendRequest::LogEvent("GameComplete")
                            .Set("MatchId", matchId)
                            .Set("Result", won ? Constants::Result::Win : Constants::Result::Lose)
                            .Set("PlayerState", {{"health", 0}, {"opponentHealth", 1}}),
                        {this, [this](const BackendResponse& response) {
                             failed |= response.HasErrors();
                             answeredIn = Clock::now() - m_Sent;
                         }});
    }

    BackendConnection connection;
    Json matchFound;
    std::string matchId;
    Json record;
    bool won = false;
    // Empty until GameComplete is answered, which is how the benchmark notices a report without an
    // answer.
    std::optional<Clock::duration> answeredIn;
    bool failed = false;

private:
    void AskForConfig(const BackendResponse&) {
        connection.Send(BackendRequest::LogEvent("GetMatchmakingConfig")
                            .Set("GameMode", "arena")
                            .Set("VersionHash", std::to_string(GameVersion::HashOfThisBuild())),
                        {this, &Reporter::Search});
    }

    void Search(const BackendResponse& response) {
        const Json config = response.ScriptData().value("matchmakingConfig", Json::object());
        Json deck;
        for (const int cardId : Constants::DefaultDeck)
            deck[std::to_string(cardId)] = 1;
        // The answer is ignored because the match itself comes as a MatchFound message.
        connection.Send(BackendRequest("MatchmakingRequest")
                            .Set("matchShortCode", "RematchAI")
                            .Set("matchGroup", config.value("match_group", ""))
                            .Set("participantData", {{"deck", deck}})
                            .Set("matchData", {{"game_mode", "arena"}, {"matchmakingConfig", config}}),
                        {this, [](auto&) {}});
    }

    ScratchFolder m_Device;
    Clock::time_point m_Sent;
};

/// The goal's rate again, while a hundred other players report whole matches at the same moment: the server plays
/// each again from its record, beside the requests and not in their way.
void ServerLatencyWhileChecking(benchmark::State& state) {
    using namespace std::chrono_literals;
    RegisterGameTypes();
    const ScratchFolder folder, engineFolder;
    Engine engine{{.dataFolder = engineFolder.Path(), .seed = 1}};
    const LocalServer server(folder.Path());
    std::vector<double> latencies;
    std::deque<LoadClient> clients;
    std::deque<Reporter> reporters;
    for (int i = 0; i < Clients; ++i)
        reporters.emplace_back(server.Address());
    while (std::ranges::any_of(reporters, [](const Reporter& reporter) { return reporter.matchId.empty(); }))
        for (Reporter& reporter : reporters)
            reporter.connection.Update();
    // The matches are played one after another on the single engine, before the load clients exist
    // and outside the timed loop. Each has its own seed, from 1 to 100.
    for (int i = 0; i < Clients; ++i)
        std::tie(reporters[i].record, reporters[i].won) =
            RecordOf(engine, reporters[i].matchFound, reporters[i].connection.PlayerId(), i + 1);
    for (int i = 0; i < Clients; ++i)
        clients.emplace_back(server.Address(), latencies).paced = true;
    // Both kinds of client must be quiet before the clock starts, and once it stops.
    const auto settle = [&] {
        // Any() takes no account of whose requests are pending, so both kinds must be updated
        // here; Drain would wait for reporters that nobody pumps.
        while (NetworkActivity::Any()) {
            for (LoadClient& client : clients) {
                client.connection.Update();
                if (client.failed)
                    return false;
            }
            for (Reporter& reporter : reporters)
                reporter.connection.Update();
        }
        return true;
    };
    bool succeeded = settle();

    std::vector<double> reports;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        bool reported = false;
        succeeded &= RunPaced(clients, [&] {
            // Leaves a second of plain load first, then sends all the reports in one round, and
            // only once.
            if (!reported && Clock::now() >= start + 1s) {
                reported = true;
                for (Reporter& reporter : reporters)
                    reporter.Report();
            }
            for (Reporter& reporter : reporters)
                reporter.connection.Update();
            return std::ranges::none_of(reporters, &Reporter::failed);
        });
        // Runs even after a failure, since &= does not short-circuit. Reports still unanswered
        // when the ten seconds end are waited for here.
        succeeded &= settle();
    }
    for (const Reporter& reporter : reporters)
        if (reporter.answeredIn)
            reports.push_back(std::chrono::duration<double, std::milli>(*reporter.answeredIn).count());
    // Equal sizes mean that every reporter was answered, and also that `reports` is not empty when
    // back() is read.
    if (!succeeded || latencies.empty() || reports.size() != reporters.size())
        return state.SkipWithError("A request failed, or a report was not answered");
    std::ranges::sort(latencies);
    std::ranges::sort(reports);
    state.SetItemsProcessed(std::ssize(latencies));
    state.counters["median_ms"] = latencies[latencies.size() / 2];
    state.counters["p99_ms"] = latencies[latencies.size() * 99 / 100];
    // The slowest report, as the vector is sorted. Reports are left out of the latencies and of
    // the items processed.
    state.counters["last_report_ms"] = reports.back();
}
BENCHMARK(ServerLatencyWhileChecking)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Stonefray
