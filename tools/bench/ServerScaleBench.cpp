// The server at the size of a busy town: 100,000 accounts and 1,000 guilds, one of them holding as many invitations
// and requests to join as it may. What each of the heaviest requests costs the one thread that answers everybody,
// and what another player and a match at the relay notice while one player sends them back to back.

#include "RelaySeat.h"
#include "data/constants/Profile.h"
#include "platform/LocalServer.h"
#include "server/Sessions.h"
#include "server/rules/Economy.h"
#include "server/storage/Account.h"
#include "server/storage/GuildRecord.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <random>

namespace Stonefray {
namespace {

using namespace std::chrono_literals;
using Bench::Clock;
using Bench::Milliseconds;
using Bench::Percentile;

constexpr int Accounts = 100'000;
constexpr int Guilds = 1'000;
constexpr int MembersPerGuild = 50;
/// As many as a guild may hold of each.
constexpr int PendingPerGuild = 100;
constexpr char BigGuild[] = "G0000";

std::string PlayerId(int index) {
    return fmt::format("P{:06}", index);
}

/// Fills a data folder with the town. The first guilds' members are the first accounts; the rest have no guild.
/// With `newcomers`, three accounts in five have not played and keep the rating that they started with; otherwise
/// ratings are spread out.
void Populate(const std::filesystem::path& folder, bool newcomers) {
    Server::Store store(folder);
    std::mt19937 random(7);
    std::uniform_int_distribution<int> rating(1000, 3000);
    Server::Database::Transaction transaction = store.Begin();
    std::vector<int> ratings;
    for (int index = 0; index < Accounts; ++index) {
        Server::Account account;
        account.id = PlayerId(index);
        account.displayName = fmt::format("Warrior {}", 1000 + index);
        account.rating = rating(random);
        if (newcomers && index % 5 < 3)
            account.rating = Server::Account::StartingRating;
        if (index < Guilds * MembersPerGuild)
            account.guildId = fmt::format("G{:04}", index / MembersPerGuild);
        ratings.push_back(account.rating);
        store.Add(account, fmt::format("device-{:032}", index));
    }
    for (int guildIndex = 0; guildIndex < Guilds; ++guildIndex) {
        Server::GuildRecord guild;
        guild.id = fmt::format("G{:04}", guildIndex);
        guild.name = fmt::format("Guild {}", guildIndex);
        guild.max_players = MembersPerGuild + 1;
        for (int member = 0; member < MembersPerGuild; ++member) {
            const int index = guildIndex * MembersPerGuild + member;
            guild.members.Set(PlayerId(index), {member == 0 ? "leader" : "member", 0});
            guild.score += ratings[static_cast<size_t>(index)];
        }
        store.Save(guild);
    }
    const std::int64_t lapses = store.Now() + 7 * 24 * 3600;
    for (int pending = 0; pending < PendingPerGuild; ++pending) {
        const int outsider = Guilds * MembersPerGuild + pending;
        store.SaveInvitation(Server::Invitation::FromGuild, BigGuild, PlayerId(outsider), {.lapses = lapses});
        store.SaveInvitation(Server::Invitation::ToJoin, BigGuild, PlayerId(outsider + PendingPerGuild),
                             {.lapses = lapses, .message = pending});
    }
    transaction.Commit();
}

/// Makes a player the big guild's leader, in the place of its first.
void Lead(const std::filesystem::path& folder, const std::string& playerId) {
    Server::Store store(folder);
    Server::Account account = store.FindAccount(playerId).value();
    account.guildId = BigGuild;
    store.Save(account);
    Server::GuildRecord guild = store.FindGuild(BigGuild).value();
    guild.members.Remove(PlayerId(0));
    guild.members.Set(playerId, {"leader", 0});
    store.Save(guild);
}

/// One town, filled once and copied for each benchmark that changes it.
const std::filesystem::path& Town() {
    static const ScratchFolder folder;
    static const bool filled = (Populate(folder.Path(), false), true);
    (void)filled;
    return folder.Path();
}

/// The same town, where 60,000 accounts share the starting rating.
const std::filesystem::path& TiedTown() {
    static const ScratchFolder folder;
    static const bool filled = (Populate(folder.Path(), true), true);
    (void)filled;
    return folder.Path();
}

/// The server's own loop, without its sockets: the time that a request takes here is the time that it holds up
/// everyone else.
class InProcess {
public:
    explicit InProcess(const std::filesystem::path& town = Town()) : m_Realm(CopyOfTown(town, m_Folder)) {
        m_Sessions.OnOpened(Player, m_Address);
        Send({{"@class", ".ConnectRequest"}, {"apiKey", Protocol::DefaultApiKey}});
        Send({{"@class", ".DeviceAuthenticationRequest"}, {"deviceId", std::string(32, 'b')}});
        playerId = m_Realm.store.FindAccountOfDevice(std::string(32, 'b')).value().id;
        Lead(m_Folder.Path(), playerId);
        Event("PlayerLogin", {{"ClientVersion", "0.1.0"}});
    }

    void Send(Json request) {
        request["requestId"] = std::to_string(++m_Requests);
        m_Sessions.OnMessage(Player, request);
    }

    void Event(std::string_view key, Json attributes = Json::object()) {
        attributes["@class"] = ".LogEventRequest";
        attributes["eventKey"] = key;
        Send(std::move(attributes));
    }

    Server::Realm& Realm() { return m_Realm; }
    std::string playerId;

private:
    static constexpr Server::ConnectionId Player = 1;

    static Server::Options CopyOfTown(const std::filesystem::path& town, const ScratchFolder& folder) {
        std::filesystem::copy_file(town / "server.db", folder.Path() / "server.db");
        return {.DataDir = folder.Path(), .DefaultBundle = LocalServer::Program().replace_filename("ConfigBundle.zip")};
    }

    ScratchFolder m_Folder;
    Server::Realm m_Realm;
    ServerAddress m_Address{"127.0.0.1", 0};
    Server::Listener m_Listener{m_Address, {}};
    Server::Sessions m_Sessions{m_Realm, m_Listener};
    int m_Requests = 0;
};

/// A rating board about the player, with the top three: argument 0 puts the player at the top, 1 in the middle
/// and 2 at the bottom, where the most ranks are counted above.
void ServerScaleBoard(benchmark::State& state) {
    InProcess server;
    const int ratings[] = {4000, 2000, 1001};
    Server::Account account = server.Realm().store.FindAccount(server.playerId).value();
    account.rating = ratings[state.range(0)];
    server.Realm().store.Save(account);
    for (auto _ : state)
        server.Send({{"@class", ".AroundMeLeaderboardRequest"},
                     {"leaderboardShortCode", "EloLeaderboard"},
                     {"entryCount", 20},
                     {"includeFirst", 3}});
}
BENCHMARK(ServerScaleBoard)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

/// A rating board about a newcomer, the newest of the many who share the starting rating: every one of those ranks
/// above them, and the board's entries about them all share it too.
void ServerScaleBoardAmongTies(benchmark::State& state) {
    InProcess server(TiedTown());
    for (auto _ : state)
        server.Send({{"@class", ".AroundMeLeaderboardRequest"},
                     {"leaderboardShortCode", "EloLeaderboard"},
                     {"entryCount", 20},
                     {"includeFirst", 3}});
}
BENCHMARK(ServerScaleBoardAmongTies)->Unit(benchmark::kMillisecond);

void ServerScaleGuildBoard(benchmark::State& state) {
    InProcess server;
    for (auto _ : state)
        server.Send({{"@class", ".LeaderboardDataRequest"},
                     {"leaderboardShortCode", "GuildScoreLeaderboard"},
                     {"entryCount", 20},
                     {"includeFirst", 3}});
}
BENCHMARK(ServerScaleGuildBoard)->Unit(benchmark::kMillisecond);

/// The guild with its capped invitations and requests.
void ServerScaleGuildData(benchmark::State& state) {
    InProcess server;
    for (auto _ : state)
        server.Event("GetGuildData", {{"GuildId", BigGuild}});
}
BENCHMARK(ServerScaleGuildData)->Unit(benchmark::kMillisecond);

/// A line to the big guild's chat, which goes to all its members. The pace of lines is reset between them, so that
/// each is taken.
void ServerScaleChatLine(benchmark::State& state) {
    InProcess server;
    for (auto _ : state) {
        server.Realm().chatPace.clear();
        server.Event("SendGuildChat", {{"MessageType", "text"}, {"MessagePayload", {{"text", "Hold the left lane"}}}});
    }
}
BENCHMARK(ServerScaleChatLine)->Unit(benchmark::kMillisecond);

/// An invitation past the guild's cap, which is refused.
void ServerScaleInvitation(benchmark::State& state) {
    InProcess server;
    int invited = Guilds * MembersPerGuild + 3 * PendingPerGuild;
    for (auto _ : state)
        server.Event("SendGuildInvite", {{"GuildId", BigGuild}, {"PlayerId", PlayerId(invited++ % Accounts)}});
}
BENCHMARK(ServerScaleInvitation)->Unit(benchmark::kMillisecond);

/// Digs all over the map, most of them refused, as a player who sends them without looking would.
void ServerScaleDig(benchmark::State& state) {
    InProcess server;
    std::mt19937 random(3);
    std::uniform_int_distribution<int> cell(0, 40);
    for (auto _ : state)
        server.Event("Dig", {{"XCoordinate", cell(random)}, {"YCoordinate", cell(random)}});
}
BENCHMARK(ServerScaleDig)->Unit(benchmark::kMicrosecond);

/// The real server on a copy of the town. Argument 0: one player sends 50 rating boards at once; 1: 10,000 guild
/// invitations; 2: 20,000 digs. Meanwhile another player asks for their statistics every 20 ms, and a player in a
/// match keeps a seat at the relay.
void ServerScaleBesideAFlood(benchmark::State& state) {
    const ScratchFolder folder;
    std::filesystem::copy_file(Town() / "server.db", folder.Path() / "server.db");
    const LocalServer server(folder.Path());
    for (auto _ : state) {
        Bench::RelaySeat seat(server.Address());
        const ScratchFolder attackerDevice, otherDevice;
        BackendConnection attacker, other;
        for (auto [connection, device] : {std::pair{&attacker, &attackerDevice}, {&other, &otherDevice}}) {
            connection->Settings.Address = server.Address();
            connection->Settings.Folder = device->Path();
            connection->Start();
            bool signedIn = false;
            connection->Send(connection->DeviceAuthenticationRequest(Constants::DefaultDisplayName),
                             ResponseCallback::Unowned([&](const BackendResponse&) { signedIn = true; }));
            while (!signedIn)
                connection->Update();
        }
        Lead(folder.Path(), attacker.PlayerId());

        const int count = std::array{50, 10'000, 20'000}[static_cast<size_t>(state.range(0))];
        int answered = 0;
        for (int i = 0; i < count; ++i) {
            BackendRequest request =
                state.range(0) == 0 ? BackendRequest("AroundMeLeaderboardRequest")
                                          .Set("leaderboardShortCode", "EloLeaderboard")
                                          .Set("entryCount", 20)
                : state.range(0) == 1
                    ? BackendRequest::LogEvent("SendGuildInvite")
                          .Set("GuildId", BigGuild)
                          .Set("PlayerId", PlayerId(Accounts - 1 - i))
                    : BackendRequest::LogEvent("Dig").Set("XCoordinate", i % 41).Set("YCoordinate", i / 41 % 41);
            attacker.Send(request, ResponseCallback::Unowned([&](const BackendResponse&) { ++answered; }));
        }

        std::vector<double> latencies;
        std::optional<Clock::time_point> asked;
        Clock::time_point nextAsk = Clock::now();
        const Clock::time_point started = Clock::now();
        while (answered < count || latencies.size() < 20) {
            attacker.Update();
            other.Update();
            seat.Update();
            if (!asked && Clock::now() >= nextAsk) {
                asked = Clock::now();
                nextAsk = *asked + 20ms;
                other.Send(BackendRequest::LogEvent("GetPlayerStats").Set("PlayerId", other.PlayerId()),
                           ResponseCallback::Unowned([&](const BackendResponse&) {
                               latencies.push_back(Milliseconds(Clock::now() - *asked));
                               asked.reset();
                           }));
            }
        }
        state.counters["flood_s"] = Milliseconds(Clock::now() - started) / 1000;
        state.counters["other_p50_ms"] = Percentile(latencies, 50);
        state.counters["other_p99_ms"] = Percentile(latencies, 99);
        state.counters["ack_gap_max_ms"] = Percentile(seat.Gaps(), 100);
        state.counters["ack_rtt_p99_ms"] = Percentile(seat.RoundTrips(), 99);
        state.counters["ack_rtt_max_ms"] = Percentile(seat.RoundTrips(), 100);
    }
}
BENCHMARK(ServerScaleBesideAFlood)->DenseRange(0, 2)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
} // namespace Stonefray
