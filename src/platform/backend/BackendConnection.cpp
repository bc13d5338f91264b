/*
 * Keeps a WebSocket to the backend alive and matches requests with their answers. Update drives
 * it: it takes in messages, reconnects, expires requests and sends those that wait, while Send
 * only queues. The connection becomes available after the server's Welcome, our ConnectRequest and
 * a ConnectResponse without errors. A normal request has a deadline and gets a made-up timeout if
 * that passes or the connection drops after it was sent. A durable one has no deadline, is also
 * stored on disk, and is sent again after a lost connection.
 */
#include "platform/backend/BackendConnection.h"

#include "engine/core/Crypto.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineLocal.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "platform/backend/DurableQueue.h"
#include "platform/backend/WebSocket.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

namespace Stonefray {
namespace {

using namespace std::chrono_literals;

constexpr auto FirstRetryDelay = 100ms;
/// The pause between attempts doubles this many times, to a little over three seconds.
constexpr int MaxRetryDoublings = 5;
constexpr size_t DeviceIdDigits = 64;

/// Longer than any file that holds an id, and short enough to read at once.
constexpr size_t DeviceIdFileLimit = 4096;

std::filesystem::path DeviceIdFile(const std::filesystem::path& folder) {
    return folder / "device.id";
}

/// The id, if the file has one: its digits, and perhaps a line end that an editor added.
std::optional<std::string> StoredDeviceId(const std::filesystem::path& file) {
    const std::optional<std::string> stored = Files::Read(file, DeviceIdFileLimit);
    if (!stored || stored->size() < DeviceIdDigits)
        return std::nullopt;
    const std::string_view digits = std::string_view(*stored).substr(0, DeviceIdDigits);
    const std::string_view rest = std::string_view(*stored).substr(DeviceIdDigits);
    if (!std::ranges::all_of(digits, [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }) ||
        rest.find_first_not_of(" \t\r\n") != std::string_view::npos)
        return std::nullopt;
    return std::string(digits);
}

// symlink_status does not follow a link, so a broken link counts as present and is not written
// over.
bool IsMissing(const std::filesystem::path& file) {
    std::error_code ignored;
    return !exists(symlink_status(file, ignored));
}

/// Whoever holds this text holds the account, so only its owner may read the file.
std::string DeviceId(const std::filesystem::path& folder) {
    const std::filesystem::path file = DeviceIdFile(folder);
    if (std::optional<std::string> stored = StoredDeviceId(file))
        return std::move(*stored);
    // A new id would mean a new account, so a file that exists but holds no valid id stops here
    // until SetAsideDeviceId moves it.
    if (!IsMissing(file))
        throw std::runtime_error("The device id is damaged, and is kept as it is");
    std::string id = Crypto::RandomHex(DeviceIdDigits / 2);
    Files::Write(file, id);
    permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    return id;
}

} // namespace

// Stays in m_Requests from Send until it is answered or expires; the requestId in body ties the
// answer to it.
struct BackendConnection::PendingRequest {
    Json body;
    ResponseCallback onResponse;
    /// None for a durable request.
    std::optional<Clock::time_point> deadline;
    /// Whose durable request this is.
    std::string playerId;
    bool sent = false;

    bool IsDurable() const { return !deadline; }
    const std::string& Id() const { return body.at("requestId").get_ref<const std::string&>(); }
    // A body without an action compares null with cancel, and so counts as a start.
    bool StartsSearch() const { return IsMatchmaking() && body.value("action", Json()) != "cancel"; }
    bool IsMatchmaking() const { return body.at("@class") == ".MatchmakingRequest"; }
};

BackendConnection& BackendConnection::Instance() {
    return EngineLocal<BackendConnection>();
}

BackendConnection::BackendConnection() {
    Engine::OnPause.Add(this, &BackendConnection::OnPause);
}

BackendConnection::~BackendConnection() = default;

Event<const BackendMessage&>& BackendConnection::OnMessage(std::string_view classTag) {
    return m_Listeners[std::string(classTag)];
}

void BackendConnection::Start() {
    m_FailedAttempts = 0;
    if (!m_Socket)
        Connect();
    UpdateActivity();
}

void BackendConnection::Stop() {
    Disconnect();
    m_NextAttempt.reset();
    UpdateActivity();
}

void BackendConnection::Reset() {
    SignOut();
    Stop();
    Start();
}

void BackendConnection::Update() {
    ReportAvailability();
    // m_Socket is looked at on each pass because handling a message may drop it, as a refused
    // connection does.
    while (const auto text = m_Socket ? m_Socket->Receive() : std::nullopt)
        Guarded([&] { Receive(*text); });
    // Checked after the messages, so that those that came before the close are still handled.
    if (m_Socket && m_Socket->IsClosed())
        RetryLater();
    ReportAvailability();
    if (m_NextAttempt && Clock::now() >= *m_NextAttempt)
        Connect();
    ExpireRequests();
    // Last, so that no response can be read in the frame of its request.
    SendWaitingRequests();
    UpdateActivity();
}

void BackendConnection::Send(const BackendRequest& request, ResponseCallback onResponse) {
    // The time limit runs from here, not from the moment of transmission, so a request also times
    // out while there is no connection.
    PendingRequest pending{request.Body(), std::move(onResponse), Clock::now() + request.ResponseLimit(), m_PlayerId};
    pending.body["requestId"] = Crypto::RandomHex(8);
    // Before the first sign-in there is nobody to keep it for.
    if (request.IsDurable() && !m_PlayerId.empty()) {
        pending.deadline.reset();
        Guarded([&] { DurableQueue(Folder(), m_PlayerId).Add(pending.body); });
    }
    m_Requests.push_back(std::move(pending));
    UpdateActivity();
}

// Makes and stores a device id on first use, and throws if the stored one is damaged;
// IsDeviceIdDamaged tells that beforehand.
BackendRequest BackendConnection::DeviceAuthenticationRequest(const std::string& displayName) const {
    return BackendRequest("DeviceAuthenticationRequest")
        .Set("deviceId", DeviceId(Folder()))
        .Set("displayName", displayName);
}

bool BackendConnection::IsDeviceIdDamaged() const {
    const std::filesystem::path file = DeviceIdFile(Folder());
    return !IsMissing(file) && !StoredDeviceId(file);
}

void BackendConnection::SetAsideDeviceId() const {
    const std::filesystem::path aside = Files::SetAside(DeviceIdFile(Folder()));
    Log::Warning("The damaged device id was moved to {}; a new player begins", aside.string());
}

bool BackendConnection::IsKnownMessage(std::string_view classTag) {
    return std::ranges::count(Protocol::MessageClasses, classTag) != 0;
}

// Updates its own state before the listeners run, so that a listener finds the session or the
// search already ended.
void BackendConnection::Deliver(const BackendMessage& message) {
    const std::string classTag = message.ClassTag();
    if (classTag == Protocol::SessionTerminatedMessage)
        SignOut();
    if (classTag == Protocol::MatchFoundMessage || classTag == Protocol::MatchNotFoundMessage || !IsAuthenticated())
        m_Searching = false;
    if (const auto listeners = m_Listeners.find(classTag); listeners != m_Listeners.end())
        Guarded([&] { listeners->second(message); });
}

void BackendConnection::OnPause(bool paused) {
    if (paused) {
        m_PausedSince = Clock::now();
        // What the game reports on its way to the background goes now, while the player may still be gone for good.
        SendWaitingRequests();
        return;
    }
    if (!m_PausedSince)
        return;
    // Time away does not count against the limits: a request with 4 seconds left at the pause has
    // 4 left after it. The deadlines that Disconnect set to min stay as they are.
    const Clock::duration away = Clock::now() - *std::exchange(m_PausedSince, std::nullopt);
    for (PendingRequest& request : m_Requests)
        if (request.deadline && *request.deadline != Clock::time_point::min())
            *request.deadline += away;
}

void BackendConnection::Connect() {
    m_NextAttempt.reset();
    if (const auto& address = Settings.Address ? Settings.Address : ServerAddress::Current())
        m_Socket = std::make_unique<WebSocket>(*address);
    else
        RetryLater();
}

// Drops the socket and clears sent. A normal request that was under way gets the earliest possible
// deadline, so the next ExpireRequests answers it with a timeout; a durable one goes again, and
// one not yet sent keeps its deadline.
void BackendConnection::Disconnect() {
    m_Socket.reset();
    m_Available = false;
    // Their answers went with the connection. Only a durable request is safe to send twice.
    for (PendingRequest& request : m_Requests)
        if (std::exchange(request.sent, false) && !request.IsDurable())
            request.deadline = Clock::time_point::min();
}

void BackendConnection::RetryLater() {
    Disconnect();
    // Failures in a row wait 100, 200, 400, 800, 1600 and then 3200 ms each. The counter goes back
    // to 0 in Start and on an accepted connection.
    m_NextAttempt = Clock::now() + FirstRetryDelay * (1 << std::min(m_FailedAttempts++, MaxRetryDoublings));
}

void BackendConnection::ReportAvailability() {
    if (std::exchange(m_ReportedAvailable, m_Available) != m_Available)
        Guarded([&] { OnAvailable(m_Available); });
    // The game waits for the end of a search without a limit, and the server can no longer tell it.
    if (m_Searching && !m_Available)
        Deliver(BackendMessage({{"@class", Protocol::MatchNotFoundMessage}, {"messageId", Crypto::RandomHex(12)}}));
}

// Sorts a message by its class: the handshake steps first, then answers, known by their requestId,
// and the rest goes to Deliver. One that Protocol::Read refuses is logged and dropped, and the
// connection stays.
void BackendConnection::Receive(const std::string& text) {
    Json message;
    try {
        message = Protocol::Read(text);
    } catch (const JsonRefused& refusal) {
        Log::Error("Refused a message from the server: {}", refusal.what());
        return;
    }
    const BackendResponse response(std::move(message));
    const std::string classTag = response.ClassTag();
    if (Settings.TraceMessages)
        Log::Info("Backend: received {}", classTag);

    if (classTag == ".Welcome")
        OnWelcome(BackendMessage(response.BaseData()));
    else if (classTag == ".ConnectResponse")
        OnConnectResponse(response);
    else if (response.BaseData().contains("requestId"))
        OnResponse(response);
    else
        Deliver(BackendMessage(response.BaseData()));
}

// Proves knowledge of the secret with an HMAC over the server's nonce, so the secret itself is not
// sent. A secret in the environment goes before the one in Settings. The last token goes along,
// and is empty after a sign-out.
void BackendConnection::OnWelcome(const BackendMessage& welcome) {
    const char* secret = std::getenv(Protocol::ApiSecretVariable);
    Transmit({{"@class", ".ConnectRequest"},
              {"requestId", "connect"},
              {"apiKey", Settings.ApiKey},
              {"hmac", Crypto::HmacSha256Hex(secret ? secret : Settings.ApiSecret, welcome.Text("nonce"))},
              {"authToken", m_AuthToken}});
}

void BackendConnection::OnConnectResponse(const BackendResponse& response) {
    if (response.HasErrors()) {
        if (m_FailedAttempts == 0)
            Log::Warning("The server refused the connection: {}", Protocol::Encode(response.Errors()));
        RetryLater();
        return;
    }
    m_FailedAttempts = 0;
    m_Available = true;
    if (response.Text("userId").empty())
        SignOut();
    ReportAvailability();
}

// Settles one answer. The request is looked up before SignIn adds stored ones; m_Requests is a
// list, so the iterator stays valid.
void BackendConnection::OnResponse(const BackendResponse& response) {
    const auto request = std::ranges::find(m_Requests, response.Text("requestId"), &PendingRequest::Id);
    // Even if its request has timed out: the server now takes us for that player.
    if (!response.Text("authToken").empty())
        SignIn(response);
    if (response.Errors().contains("authentication"))
        SignOut();
    if (request == m_Requests.end())
        return;
    // Without a session the answer does not settle a durable request: it waits for its player's
    // next sign-in.
    if (request->IsDurable() && !IsAuthenticated()) {
        request->sent = false;
        return;
    }

    // Taken out of the list before the callback, which may send requests or reset the connection.
    const PendingRequest answered = std::move(*request);
    m_Requests.erase(request);
    if (answered.IsDurable())
        Guarded([&] { DurableQueue(Folder(), answered.playerId).Remove(answered.Id()); });
    if (answered.IsMatchmaking())
        m_Searching = answered.StartsSearch() && !response.HasErrors();
    answered.onResponse(response);
}

void BackendConnection::SignIn(const BackendResponse& response) {
    m_AuthToken = response.Text("authToken");
    m_PlayerId = response.Text("userId");
    RestoreDurableRequests();
    Guarded([&] { OnAuthenticated(m_PlayerId); });
}

// m_PlayerId stays, so a durable request made while signed out is still kept for the last player.
void BackendConnection::SignOut() {
    m_AuthToken.clear();
}

// Puts the player's stored requests back in the queue, without a callback, since only the body was
// stored. Those still in memory are skipped by id, so signing in again queues nothing twice.
void BackendConnection::RestoreDurableRequests() {
    for (Json& body : DurableQueue(Folder(), m_PlayerId).Requests()) {
        PendingRequest stored{std::move(body), {}, std::nullopt, m_PlayerId};
        if (std::ranges::find(m_Requests, stored.Id(), &PendingRequest::Id) == m_Requests.end())
            m_Requests.push_back(std::move(stored));
    }
}

void BackendConnection::Transmit(const Json& body) {
    // Only the class and event key are logged, which keeps tokens and the device id out of the
    // log.
    if (Settings.TraceMessages)
        Log::Info("Backend: sending {} {}", body.value("@class", ""), body.value("eventKey", ""));
    m_Socket->Send(Protocol::Encode(body));
}

void BackendConnection::SendWaitingRequests() {
    for (PendingRequest& request : m_Requests) {
        // A durable request goes only in its own player's session; while another player is signed
        // in, it waits.
        const bool mayGo = !request.IsDurable() || (IsAuthenticated() && request.playerId == m_PlayerId);
        if (m_Available && mayGo && !std::exchange(request.sent, true))
            Transmit(request.body);
    }
}

void BackendConnection::ExpireRequests() {
    // Set aside first: a callback may send new requests.
    std::list<PendingRequest> expired;
    const Clock::time_point now = Clock::now();
    for (auto next = m_Requests.begin(); next != m_Requests.end();)
        if (const auto request = next++; request->deadline && now >= *request->deadline)
            expired.splice(expired.end(), m_Requests, request);

    for (const PendingRequest& request : expired) {
        // Shaped like an answer from the server, so a callback handles a timeout as it does other
        // errors.
        const BackendResponse timeout(
            {{"@class", ".ClientError"}, {"requestId", request.Id()}, {"error", {{"error", "timeout"}}}});
        Guarded([&] { request.onResponse(timeout); });
    }
}

// A durable request that is not sent does not count: it may wait without end for a sign-in, and
// would mark the network as busy all that time.
void BackendConnection::UpdateActivity() {
    const bool connecting = m_Socket && !m_Available;
    const auto isAwaited = [](const PendingRequest& request) { return request.sent || !request.IsDurable(); };
    m_Activity.Set(connecting || m_Searching || std::ranges::any_of(m_Requests, isAwaited));
}

std::filesystem::path BackendConnection::Folder() const {
    return Settings.Folder.empty() ? DataFolders::NoBackup() : Settings.Folder;
}

} // namespace Stonefray
