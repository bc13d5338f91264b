#include "data/Constants.h"
#include "engine/core/Files.h"
#include "platform/LocalServer.h"
#include "platform/backend/BackendConnection.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <deque>

namespace Stonefray {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int Clients = 100;
constexpr int RequestsPerClient = 200;

/// Signs in, then sends each request as soon as the last is answered, unless it is paced. Two in three change the
/// account.
class LoadClient : public Object {
public:
    LoadClient(const ServerAddress& server, std::vector<double>& latencies) : m_Latencies(latencies) {
        connection.Settings.Address = server;
        connection.Settings.Folder = m_Device.Path();
        connection.Start();
        connection.Send(connection.DeviceAuthenticationRequest(Constants::DefaultDisplayName),
                        {this, [this](const BackendResponse& response) { failed = response.HasErrors(); }});
    }

    void SendNext() {
        const BackendRequest request =
            answered % 3 == 0   ? BackendRequest::LogEvent("PlayerLogin").Set("ClientVersion", "1_0_0")
            : answered % 3 == 1 ? BackendRequest::LogEvent("ChangeDeck").Set("SelectedDeckIndex", answered % 2)
                                : BackendRequest::LogEvent("SavePreferences").Set("Preferences", {{"n", answered}});
        m_Sent = Clock::now();
        awaiting = true;
        connection.Send(request, {this, &LoadClient::OnResponse});
    }

    BackendConnection connection;
    int answered = 0;
    bool failed = false;
    bool awaiting = false;
    /// Whether an answer sends the next request at once.
    bool paced = false;

private:
    void OnResponse(const BackendResponse& response) {
        m_Latencies.push_back(std::chrono::duration<double, std::milli>(Clock::now() - m_Sent).count());
        failed |= response.HasErrors();
        awaiting = false;
        if (++answered < RequestsPerClient && !paced)
            SendNext();
    }

    ScratchFolder m_Device;
    std::vector<double>& m_Latencies;
    Clock::time_point m_Sent;
};

/// False if any request fails.
bool Drain(std::deque<LoadClient>& clients) {
    while (NetworkActivity::Any()) {
        for (LoadClient& client : clients) {
            client.connection.Update();
            if (client.failed)
                return false;
        }
    }
    return true;
}

/// The goal: 1,000 requests a second, and 99% of them answered within 50 ms.
void ServerLoad(benchmark::State& state) {
    const ScratchFolder folder;
    const LocalServer server(folder.Path());
    std::vector<double> latencies;
    std::deque<LoadClient> clients;
    for (int i = 0; i < Clients; ++i)
        clients.emplace_back(server.Address(), latencies);
    bool succeeded = Drain(clients);

    for (auto _ : state) {
        for (LoadClient& client : clients)
            client.SendNext();
        succeeded &= Drain(clients);
    }
    if (!succeeded)
        return state.SkipWithError("A request failed");
    std::ranges::sort(latencies);
    state.SetItemsProcessed(std::ssize(latencies));
    state.counters["median_ms"] = latencies[latencies.size() / 2];
    state.counters["p99_ms"] = latencies[latencies.size() * 99 / 100];
}
BENCHMARK(ServerLoad)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

/// The same clients at the goal's rate, each sending every tenth of a second: how long an answer takes when the
/// server is not saturated, so that the wait is the server's and not the queue's that saturating it builds up.
void ServerLatencyAtGoalRate(benchmark::State& state) {
    using namespace std::chrono_literals;
    constexpr auto Interval = 100ms;
    constexpr auto Duration = 10s;
    const ScratchFolder folder;
    const LocalServer server(folder.Path());
    std::vector<double> latencies;
    std::deque<LoadClient> clients;
    for (int i = 0; i < Clients; ++i)
        clients.emplace_back(server.Address(), latencies).paced = true;
    bool succeeded = Drain(clients);

    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        std::vector<Clock::time_point> due;
        for (int i = 0; i < Clients; ++i)
            due.push_back(start + Interval * i / Clients);
        while (succeeded && Clock::now() < start + Duration)
            for (int i = 0; i < Clients; ++i) {
                LoadClient& client = clients[i];
                if (!client.awaiting && Clock::now() >= due[i]) {
                    client.SendNext();
                    due[i] += Interval;
                }
                client.connection.Update();
                succeeded &= !client.failed;
            }
        succeeded &= Drain(clients);
    }
    if (!succeeded || latencies.empty())
        return state.SkipWithError("A request failed");
    std::ranges::sort(latencies);
    state.SetItemsProcessed(std::ssize(latencies));
    state.counters["median_ms"] = latencies[latencies.size() / 2];
    state.counters["p99_ms"] = latencies[latencies.size() * 99 / 100];
}
BENCHMARK(ServerLatencyAtGoalRate)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Stonefray
