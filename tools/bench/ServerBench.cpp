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

/// Signs in, then sends each request as soon as the last is answered. Two in three change the account.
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
        connection.Send(request, {this, &LoadClient::OnResponse});
    }

    BackendConnection connection;
    int answered = 0;
    bool failed = false;

private:
    void OnResponse(const BackendResponse& response) {
        m_Latencies.push_back(std::chrono::duration<double, std::milli>(Clock::now() - m_Sent).count());
        failed |= response.HasErrors();
        if (++answered < RequestsPerClient)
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

} // namespace
} // namespace Stonefray
