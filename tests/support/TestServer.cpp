/*
 * Starts a real server process on a scratch folder and gives tests a client that talks to it
 * without the game. The client's calls look synchronous: each sends, then updates the connection
 * until the answer is there or the time runs out. Pushed messages collect in a queue on the side,
 * from which TakeMessage picks them by class.
 */
#include "support/TestServer.h"

#include "data/GameVersion.h"
#include "data/constants/Cards.h"
#include "data/constants/Profile.h"
#include "server/Admin.h"

#include <thread>

namespace Stonefray {

bool Eventually(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // The condition is tested before the clock, so it runs at least once even with a limit of
    // zero.
    for (; !condition(); std::this_thread::sleep_for(std::chrono::milliseconds(1)))
        if (std::chrono::steady_clock::now() > deadline)
            return false;
    return true;
}

TestServer::TestServer(std::vector<std::string> options, bool keepsLog)
    : m_Options(std::move(options)), m_Log(keepsLog ? Folder() / "server.log" : std::filesystem::path()) {
    // A test of what a result pays takes reports at their word; one of the checks says how long they wait.
    const auto given = [&](std::string_view option) { return std::ranges::find(m_Options, option) != m_Options.end(); };
    // This must come before the next check, which adds --replay-wait itself and would make this
    // one false. With neither option given both are added; with only --check-threads given, just
    // --replay-wait 0 is; with --replay-wait given, nothing is.
    if (!given("--replay-wait") && !given("--check-threads"))
        m_Options.insert(m_Options.end(), {"--check-threads", "0"});
    if (!given("--replay-wait"))
        m_Options.insert(m_Options.end(), {"--replay-wait", "0"});
    // The address is kept because Restart passes its port where this passes 0.
    m_Address = m_Process.emplace(Folder(), 0, m_Options, m_Log).Address();
}

std::string TestServer::Admin(const std::vector<std::string>& words) const {
    return Server::RunAdminCommand({Folder(), LocalServer::Program().replace_filename("ConfigBundle.zip")}, words);
}

void TestServer::Kill() {
    m_Process->Kill();
}

void TestServer::Restart() {
    // emplace destroys the old process object before it makes the new one, so the two never share
    // the folder and port.
    m_Process.emplace(Folder(), m_Address.port, m_Options, m_Log);
}

TestClient::TestClient(const TestServer& server, const std::filesystem::path& deviceFolder) {
    connection.Settings.Address = server.Address();
    connection.Settings.Folder = deviceFolder.empty() ? m_OwnFolder.Path() : deviceFolder;
    // Subscribed before Start, so that no early message is missed.
    for (const std::string_view classTag : Protocol::MessageClasses)
        connection.OnMessage(classTag).Add(this,
                                           [this](const BackendMessage& message) { messages.push_back(message); });
    connection.Start();
}

void TestClient::WaitUntil(const std::function<bool()>& condition) {
    // The update comes first, so even a condition that already holds costs one update.
    const auto updateAndTest = [&] {
        connection.Update();
        return condition();
    };
    if (!Eventually(updateAndTest))
        throw std::runtime_error("The client has waited in vain");
}

BackendResponse TestClient::Send(const BackendRequest& request) {
    std::optional<BackendResponse> response;
    // Owns the callback and is destroyed before the response that the callback writes to, also
    // when the wait throws.
    Object waiting;
    connection.Send(request, {&waiting, [&](const BackendResponse& arrived) { response = arrived; }});
    WaitUntil([&] { return response.has_value(); });
    return *response;
}

BackendResponse TestClient::SendEvent(std::string_view eventKey, const Json& attributes) {
    BackendRequest request = BackendRequest::LogEvent(eventKey);
    for (const auto& [name, value] : attributes.items())
        request.Set(name, value);
    return Send(request);
}

Json TestClient::Do(std::string_view eventKey, const Json& attributes) {
    const BackendResponse response = SendEvent(eventKey, attributes);
    if (response.HasErrors())
        throw std::runtime_error(std::string(eventKey) + " failed: " + response.Errors().dump());
    return response.ScriptData();
}

Json TestClient::TakeMessage(std::string_view classTag) {
    const auto find = [&] { return std::ranges::find(messages, classTag, &BackendMessage::ClassTag); };
    // The search is repeated after the wait, because messages that arrive meanwhile can invalidate
    // an iterator into the deque. Messages of other classes stay queued.
    WaitUntil([&] { return find() != messages.end(); });
    const Json message = find()->BaseData();
    messages.erase(find());
    return message;
}

BackendResponse TestClient::Authenticate() {
    return Send(connection.DeviceAuthenticationRequest(Constants::DefaultDisplayName));
}

Json TestClient::LogIn() {
    if (!connection.IsAuthenticated())
        Authenticate();
    Json profile = Do("PlayerLogin", {{"ClientVersion", "1_0_0"}, {"VersionHash", 0}});
    // The time differs from one login to the next, and without it two profiles can be compared.
    profile.erase("serverUTC");
    return profile;
}

BackendRequest TestClient::SearchRequest(const std::string& mode) {
    const Json config =
        Do("GetMatchmakingConfig",
           {{"GameMode", mode}, {"VersionHash", std::to_string(GameVersion::HashOfThisBuild())}})["matchmakingConfig"];
    Json deck;
    // Keys are the card ids as text, so a card 7 would become "7": 1.
    for (const int cardId : Constants::DefaultDeck)
        deck[std::to_string(cardId)] = 1;
    return BackendRequest("MatchmakingRequest")
        .Set("matchShortCode", config["match_short_code"])
        .Set("matchGroup", config["match_group"])
        .Set("participantData", {{"deck", deck}})
        .Set("matchData", {{"game_mode", mode}, {"matchmakingConfig", config}});
}

Json TestClient::StartComputerMatch(const std::string& mode) {
    // The match comes as a pushed message, not in the reply, so the reply is dropped. TakeMessage
    // gives the oldest of its class, so take any earlier match-found message first.
    Send(SearchRequest(mode).Set("matchShortCode", "RematchAI"));
    return TakeMessage(Protocol::MatchFoundMessage);
}

} // namespace Stonefray
