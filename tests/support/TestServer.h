#pragma once

#include "engine/core/Files.h"
#include "platform/LocalServer.h"
#include "platform/backend/BackendConnection.h"

#include <nlohmann/json.hpp>

#include <deque>

namespace Stonefray {

/// Calls the condition, in real time, until it holds. False if it has not by the limit.
[[nodiscard]] bool Eventually(const std::function<bool()>& condition,
                              std::chrono::milliseconds limit = std::chrono::seconds(20));

/// The real stonefray-server, as a child process on a folder of its own. For a test of the game against it, call
/// ServerAddress::SetCurrent(server.Address()).
class TestServer {
public:
    /// A server that keeps its log writes it to Log(), rather than to our own standard error.
    explicit TestServer(std::vector<std::string> options = {}, bool keepsLog = false);

    const ServerAddress& Address() const { return m_Address; }
    const std::filesystem::path& Folder() const { return m_Folder.Path(); }
    /// Empty unless it keeps its log.
    const std::filesystem::path& Log() const { return m_Log; }

    /// An operator's command, such as {"grant", "all", "gems", "5"}. Gives what it prints.
    std::string Admin(const std::vector<std::string>& words) const;
    void Kill();
    /// As an operator's signal asks it to stop. Does not wait.
    void Terminate() const { m_Process->Terminate(); }
    bool HasEnded() const { return m_Process->HasEnded(); }
    /// On the same folder and port.
    void Restart();

private:
    ScratchFolder m_Folder;
    std::vector<std::string> m_Options;
    std::filesystem::path m_Log;
    std::optional<LocalServer> m_Process;
    ServerAddress m_Address;
};

/// A player's device without the game: a real connection whose calls wait for their answers.
/// A wait that never ends throws.
class TestClient : public Object {
public:
    /// Connects, but does not sign in. Clients that are given one folder are one device.
    explicit TestClient(const TestServer& server, const std::filesystem::path& deviceFolder = {});

    BackendConnection connection;
    /// What has been pushed and not yet taken.
    std::deque<BackendMessage> messages;

    void WaitUntil(const std::function<bool()>& condition);
    BackendResponse Send(const BackendRequest& request);
    BackendResponse SendEvent(std::string_view eventKey, const Json& attributes = Json::object());
    /// The script data of an event that must succeed.
    Json Do(std::string_view eventKey, const Json& attributes = Json::object());
    Json TakeMessage(std::string_view classTag);

    BackendResponse Authenticate();
    /// Signs in if need be. Gives the whole profile, less the time of day.
    Json LogIn();
    const std::string& Id() const { return connection.PlayerId(); }

    /// The matchmaking request that the game would send for a mode, with the starting deck.
    BackendRequest SearchRequest(const std::string& mode);
    /// Gives the match-found message.
    Json StartComputerMatch(const std::string& mode = "arena");

private:
    ScratchFolder m_OwnFolder;
};

} // namespace Stonefray
