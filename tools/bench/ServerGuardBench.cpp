// How the server holds up against strangers: what a player notices of a flood of idle connections, and of the
// heaviest analytics uploads that a stranger can send.

#include "RelaySeat.h"
#include "data/constants/Profile.h"
#include "engine/core/Files.h"
#include "platform/LocalServer.h"
#include "platform/WebRequest.h"
#include "platform/backend/BackendConnection.h"
#include "platform/relay/EnetHost.h"
#include "platform/relay/RelayProtocol.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <thread>

#include <arpa/inet.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Stonefray {
namespace {

using namespace std::chrono_literals;
using Bench::Clock;
using Bench::Milliseconds;
using Bench::Percentile;
using Bench::RelaySeat;

/// A new device's first sign-in, from the opening of its connection to the answer. None if it fails.
class SignIn : public Object {
public:
    explicit SignIn(const ServerAddress& server) {
        connection.Settings.Address = server;
        connection.Settings.Folder = m_Device.Path();
        connection.Start();
        connection.Send(connection.DeviceAuthenticationRequest(Constants::DefaultDisplayName),
                        {this, [this](const BackendResponse& response) {
                             result = response.HasErrors() ? std::nullopt
                                                           : std::optional(Milliseconds(Clock::now() - m_Started));
                             done = true;
                         }});
    }

    BackendConnection connection;
    bool done = false;
    std::optional<double> result;

private:
    ScratchFolder m_Device;
    Clock::time_point m_Started = Clock::now();
};

/// Signs in one new device after another for the given time, while `meanwhile` runs. Gives the sign-ins' times and
/// the number that failed.
std::pair<std::vector<double>, int> SignInsFor(const ServerAddress& server, Clock::duration duration,
                                               const std::function<void()>& meanwhile) {
    std::vector<double> times;
    int failed = 0;
    for (const Clock::time_point end = Clock::now() + duration; Clock::now() < end;) {
        SignIn attempt(server);
        while (!attempt.done) {
            attempt.connection.Update();
            meanwhile();
        }
        if (attempt.result)
            times.push_back(*attempt.result);
        else
            ++failed;
    }
    return {times, failed};
}

/// TCP connections that say nothing, from many loopback addresses, each reopened as soon as the server closes it.
class IdleFlood {
public:
    IdleFlood(std::uint16_t port, int count, int perAddress) : m_Port(port) {
        for (int i = 0; i < count; ++i)
            m_Sockets.push_back({-1, fmt::format("127.0.{}.{}", 1 + i / perAddress / 250, 2 + i / perAddress % 250)});
        Keep();
    }
    IdleFlood(const IdleFlood&) = delete;
    ~IdleFlood() {
        for (const Idle& idle : m_Sockets)
            close(idle.descriptor);
    }

    /// Reopens what the server has closed. Gives how many it had closed.
    int Keep() {
        std::vector<pollfd> watched;
        for (const Idle& idle : m_Sockets)
            watched.push_back({.fd = idle.descriptor, .events = POLLIN});
        poll(watched.data(), watched.size(), 0);
        int closed = 0;
        for (size_t i = 0; i < m_Sockets.size(); ++i) {
            Idle& idle = m_Sockets[i];
            if (idle.descriptor >= 0 && !(watched[i].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            closed += idle.descriptor >= 0;
            close(idle.descriptor);
            idle.descriptor = Open(idle.from);
        }
        reopened += closed;
        return closed;
    }

    int reopened = 0;

private:
    struct Idle {
        int descriptor;
        std::string from;
    };

    int Open(const std::string& from) const {
        const int descriptor = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        sockaddr_in local{.sin_family = AF_INET};
        inet_pton(AF_INET, from.c_str(), &local.sin_addr);
        sockaddr_in remote{.sin_family = AF_INET, .sin_port = htons(m_Port)};
        inet_pton(AF_INET, "127.0.0.1", &remote.sin_addr);
        bind(descriptor, reinterpret_cast<sockaddr*>(&local), sizeof local);
        connect(descriptor, reinterpret_cast<sockaddr*>(&remote), sizeof remote);
        return descriptor;
    }

    std::uint16_t m_Port;
    std::vector<Idle> m_Sockets;
};

/// Players sign in while 18,000 idle connections from 600 addresses, 30 each, hold on to the server: its caps let
/// the sign-ins through, and its time limit closes the idle ones, which are then opened again.
void ServerSignInsUnderAFlood(benchmark::State& state) {
    const ScratchFolder folder;
    const LocalServer server(folder.Path(), 0, {"--listen", "0.0.0.0:0"});
    for (auto _ : state) {
        IdleFlood flood(server.Address().port, static_cast<int>(state.range(0)), 30);
        // On a thread of its own, so that the flood's pace is not the players'.
        std::jthread keeper([&](std::stop_token stop) {
            while (!stop.stop_requested()) {
                flood.Keep();
                std::this_thread::sleep_for(10ms);
            }
        });
        const auto [times, failed] = SignInsFor(server.Address(), 30s, [] {});
        keeper.request_stop();
        keeper.join();
        state.counters["signins"] = static_cast<double>(times.size());
        state.counters["failed"] = failed;
        state.counters["median_ms"] = Percentile(times, 50);
        state.counters["p99_ms"] = Percentile(times, 99);
        state.counters["max_ms"] = Percentile(times, 100);
        state.counters["idle_closed"] = flood.reopened;
    }
}
BENCHMARK(ServerSignInsUnderAFlood)->Arg(0)->Arg(18'000)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

/// Lines of analytics, each with `keys` keys in its data, to `bytes` in all.
std::string HeavyUpload(size_t bytes, int keys) {
    std::string data;
    for (int key = 0; key < keys; ++key)
        data += fmt::format(R"({}"k{}":0)", key ? "," : "", key);
    std::string lines;
    for (int sequence = 0; lines.size() < bytes; ++sequence)
        lines += fmt::format(R"({{"data":{{{}}},"session_id":"s","install_id":"i","sequence":{},"event_type":"x"}})",
                             data, sequence) +
                 '\n';
    lines.resize(bytes - 1);
    return lines + '\n';
}

/// One stranger posts analytics uploads back to back, while a new player signs in again and again and a player in a
/// match keeps a seat at the relay. Argument 0 is 4 MiB in lines of 3,000 keys; argument 1 the costliest upload
/// that the server reads, 1 MiB of lines of 500 keys.
void ServerBesideHeavyUploads(benchmark::State& state) {
    const ScratchFolder folder;
    const LocalServer server(folder.Path());
    const std::string body = state.range(0) == 0 ? HeavyUpload(4 << 20, 3000) : HeavyUpload(1 << 20, 500);
    const std::string url = server.Address().HttpUrl(
        fmt::format("{}?apikey={}&channel=default", Protocol::AnalyticsPath, Protocol::DefaultApiKey));
    for (auto _ : state) {
        RelaySeat seat(server.Address());
        std::vector<double> uploadTimes;
        std::optional<WebRequest> upload;
        Clock::time_point uploadStarted;
        const auto [times, failed] = SignInsFor(server.Address(), 15s, [&] {
            seat.Update();
            if (upload && upload->IsDone()) {
                uploadTimes.push_back(Milliseconds(Clock::now() - uploadStarted));
                upload.reset();
            }
            if (!upload) {
                uploadStarted = Clock::now();
                upload = WebRequest::Post(url, body, "text/plain");
            }
        });
        state.counters["uploads"] = static_cast<double>(uploadTimes.size());
        state.counters["upload_ms"] = Percentile(uploadTimes, 50);
        state.counters["signins"] = static_cast<double>(times.size());
        state.counters["failed"] = failed;
        state.counters["signin_p50_ms"] = Percentile(times, 50);
        state.counters["signin_max_ms"] = Percentile(times, 100);
        state.counters["ack_gap_p99_ms"] = Percentile(seat.Gaps(), 99);
        state.counters["ack_gap_max_ms"] = Percentile(seat.Gaps(), 100);
        state.counters["ack_rtt_max_ms"] = Percentile(seat.RoundTrips(), 100);
    }
}
BENCHMARK(ServerBesideHeavyUploads)->Arg(0)->Arg(1)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
} // namespace Stonefray
