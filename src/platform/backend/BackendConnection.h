#pragma once

// The game's line to the backend. Once started it keeps itself connected, signs back in after a break without
// disturbing the session, and answers every request exactly once: with the server's response or with a time-out.
// Nothing is delivered outside Update(), so no callback ever runs inside the call that asked for it. While the game is
// paused no limit runs: a player who comes back to the game finds its requests as patient as they left them.

#include "platform/NetworkActivity.h"
#include "platform/ServerAddress.h"
#include "platform/backend/BackendRequest.h"
#include "platform/backend/Protocol.h"

#include <filesystem>
#include <list>
#include <map>

namespace Stonefray {

class WebSocket;

struct BackendSettings {
    std::string ApiKey{Protocol::DefaultApiKey};
    /// Proves to a server that asks for it that we may connect. It never travels, and is never logged.
    /// The environment variable STONEFRAY_API_SECRET takes its place when set.
    std::string ApiSecret;
    bool PreviewBuild = false;
    /// Logs the class of each message that comes or goes, though never its contents.
    bool TraceMessages = false;
    /// None means ServerAddress::Current().
    std::optional<ServerAddress> Address;
    /// Holds the device's identity and the durable requests. Empty means DataFolders::NoBackup().
    std::filesystem::path Folder;
};

class BackendConnection : public Object {
public:
    /// The game's own connection, which BackendSdk starts and updates.
    static BackendConnection& Instance();

    BackendConnection();
    ~BackendConnection() override;

    /// Read at each attempt to connect.
    BackendSettings Settings;

    Event<bool> OnAvailable;
    /// With the player's id.
    Event<const std::string&> OnAuthenticated;
    /// The listeners to pushed messages of one class, such as ".ScriptMessage_PushUpdate".
    Event<const BackendMessage&>& OnMessage(std::string_view classTag);

    /// Connects, unless it is connected already. Skips what is left of a pause between attempts.
    void Start();
    /// Drops the connection. Requests already sent time out; the session resumes at the next Start().
    void Stop();
    /// Forgets who is signed in and connects afresh.
    void Reset();
    void Update();

    bool IsAvailable() const { return m_Available; }
    bool IsAuthenticated() const { return !m_AuthToken.empty(); }
    const std::string& PlayerId() const { return m_PlayerId; }

    /// A request made while the backend is unavailable waits for it, up to its limit.
    void Send(const BackendRequest& request, ResponseCallback onResponse = {});
    /// Signs in as this device's player, whom the server creates under the given name if it is new. Throws if the
    /// file that holds the device's id is damaged, which it never overwrites.
    BackendRequest DeviceAuthenticationRequest(const std::string& displayName) const;
    /// The file that holds the device's id is there but unusable: short, binary, empty, a folder or unreadable. The
    /// account is lost until it is mended, so it is left as it is unless the player gives up on it.
    bool IsDeviceIdDamaged() const;
    /// Keeps the damaged file under another name, so that the next sign-in makes a new player. Throws if it cannot.
    void SetAsideDeviceId() const;

    /// Whether the backend has messages of this class.
    static bool IsKnownMessage(std::string_view classTag);
    /// Hands a message to its listeners, as if it had just been pushed.
    void Deliver(const BackendMessage& message);

private:
    using Clock = std::chrono::steady_clock;
    struct PendingRequest;

    void OnPause(bool paused);
    void Connect();
    void Disconnect();
    void RetryLater();
    void ReportAvailability();
    void Receive(const std::string& text);
    void OnWelcome(const BackendMessage& welcome);
    void OnConnectResponse(const BackendResponse& response);
    void OnResponse(const BackendResponse& response);
    void SignIn(const BackendResponse& response);
    void SignOut();
    void RestoreDurableRequests();
    void Transmit(const Json& body);
    void SendWaitingRequests();
    void ExpireRequests();
    void UpdateActivity();
    std::filesystem::path Folder() const;

    std::unique_ptr<WebSocket> m_Socket;
    std::list<PendingRequest> m_Requests;
    std::map<std::string, Event<const BackendMessage&>, std::less<>> m_Listeners;
    std::string m_AuthToken;
    std::string m_PlayerId;
    std::optional<Clock::time_point> m_NextAttempt;
    std::optional<Clock::time_point> m_PausedSince;
    int m_FailedAttempts = 0;
    bool m_Available = false;
    bool m_ReportedAvailable = false;
    /// The server holds a matchmaking ticket of ours, which it drops with the connection.
    bool m_Searching = false;
    NetworkActivity m_Activity;
};

} // namespace Stonefray
