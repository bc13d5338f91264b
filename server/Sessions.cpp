/*
 * Takes each request of a connected game to the code that answers it, and pushes messages to
 * players who are online. Handle builds the reply around what Answer gives, which comes from
 * Connect, Authenticate or RunRule. m_Sessions holds a session for each open connection, and
 * m_ConnectionOfPlayer leads from a player to the connection bound to them; Bind and Unbind keep
 * the two in step. A request that throws a Deferral gets no reply yet: it waits in m_Deferred
 * until Update finds its time up or TakeChecks has a verdict on its match, and then runs again
 * from the start.
 */
#include "server/Sessions.h"

#include "data/constants/Profile.h"
#include "engine/core/Crypto.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "platform/LocalServer.h"
#include "server/match/ResultCheck.h"
#include "server/rules/Details.h"
#include "server/rules/Economy.h"
#include "server/rules/Friends.h"
#include "server/rules/Matches.h"
#include "server/rules/Profile.h"
#include "server/rules/Rules.h"
#include "server/storage/Account.h"

#include <fmt/format.h>

namespace Stonefray::Server {
namespace {

constexpr std::int64_t SessionSeconds = 30 * 24 * 3600;
/// A device id is the account's only credential, so a short one could be guessed.
constexpr size_t MinDeviceIdLength = 32;
// In bytes, not characters; bounds the class and the request id, both of which shape the reply.
constexpr size_t MaxNameBytes = 64;

// Failure("apiKey", "UNRECOGNISED") gives {"error": {"apiKey": "UNRECOGNISED"}}, which Handle
// merges into the reply.
Json Failure(std::string_view what, std::string_view why) {
    return {{"error", {{what, why}}}};
}

// The type is tested first, since get_ref throws on a value that isn't a string.
bool IsShortText(const Json& value) {
    return value.is_string() && value.get_ref<const std::string&>().size() <= MaxNameBytes;
}

} // namespace

// The matchmaker keeps a callback bound to this object, so a Sessions has to stay at one address.
// The maps that Push reads are declared after m_Matchmaker and don't exist yet while it is being
// constructed.
Sessions::Sessions(Realm& realm, Listener& listener)
    : m_Realm(realm), m_Listener(listener), m_Matchmaker(realm, std::bind_front(&Sessions::Push, this)) {}

void Sessions::OnOpened(ConnectionId id, const ServerAddress& reachedAt) {
    // The fields left out take their defaults, so a connection starts neither admitted nor bound
    // to a player. Connect checks the game's proof against this nonce.
    const Session& session = m_Sessions[id] = {id, reachedAt, Crypto::RandomHex(16)};
    m_Listener.Send(id, Protocol::Encode({{"@class", ".Welcome"}, {"nonce", session.nonce}}));
}

// A new message comes with 0 deferrals. Without a short class and request id no reply could be
// addressed, so the connection is closed instead.
void Sessions::Handle(ConnectionId id, const Json& body, int deferrals) {
    const Attributes request(body);
    if (!IsShortText(request.Any("@class")) || !IsShortText(request.Any("requestId")))
        return m_Listener.Close(id);

    Session& session = m_Sessions.at(id);
    // A ".ConnectRequest" is answered by a ".ConnectResponse" with the same request id.
    Json response{{"@class", Text::Replace(request.Text("@class"), "Request", "Response")},
                  {"requestId", request.Any("requestId")}};
    try {
        CatchUpWithOperator();
        response.update(Answer(session, body, deferrals));
    } catch (const Deferral& deferral) {
        const auto wait = std::chrono::duration_cast<std::chrono::steady_clock::duration>(m_Realm.options.ReplayWait);
        // A game that gave up waiting sends its report again, and waits for the answer to that one only: a connection
        // keeps one report waiting on a match, however many it sends.
        std::erase_if(m_Deferred,
                      [&](const Deferred& waiting) { return waiting.id == id && waiting.matchId == deferral.matchId; });
        // The whole body is kept, because the rule runs again from its beginning. The count is
        // stored as it came; Update raises it.
        m_Deferred.push_back({id, body, deferral.matchId, std::chrono::steady_clock::now() + wait, deferrals});
        return;
    } catch (const Refusal& refusal) {
        response["error"] = refusal.Error();
    } catch (const std::exception& fault) {
        Log::Error("A request failed: {}", fault.what());
        // The game learns only that the request failed; the reason goes to the log.
        response.update(Failure("server", "FAILED"));
    }
    m_Listener.Send(id, Protocol::Encode(response));
    // What the request posted to players who are online, the player who sent it among them.
    PushPosted();

    // Comes after the reply, so whatever the matchmaker pushes now follows the answer to the
    // search. A game that Connect recognised by its token is signed in already and gets what
    // waited for it; for others PushWaitingMessages returns at once.
    if (request.Any("@class") == ".MatchmakingRequest")
        m_Matchmaker.Update();
    else if (request.Any("@class") == ".ConnectRequest")
        PushWaitingMessages(session);
}

void Sessions::OnClosed(ConnectionId id) {
    // Requests of this connection go first, as running one after the erase below would look up a
    // session that is gone. Unbind still needs the session, and the last step delivers what it
    // posted.
    std::erase_if(m_Deferred, [id](const Deferred& deferred) { return deferred.id == id; });
    Unbind(m_Sessions.at(id));
    m_Sessions.erase(id);
    PushPosted();
}

void Sessions::Update() {
    m_Matchmaker.Update();
    CatchUpWithOperator();
    const auto now = std::chrono::steady_clock::now();
    // The due requests are moved out before any of them runs, since Handle may itself add to
    // m_Deferred or erase from it, which would invalidate the iterator.
    std::vector<Deferred> due;
    for (auto next = m_Deferred.begin(); next != m_Deferred.end();)
        if (next->until <= now) {
            due.push_back(std::move(*next));
            next = m_Deferred.erase(next);
        } else {
            ++next;
        }
    // The raised count, 1 after a first wait, lets the rule see that the time ran out without a
    // verdict.
    for (const Deferred& deferred : due)
        Handle(deferred.id, deferred.body, deferred.deferrals + 1);
    Guarded([&] { Friends::EndLapsedChallenges(m_Realm); });
    Guarded([&] {
        Database::Transaction transaction = m_Realm.store.Begin();
        SettleEmptySeats(m_Realm);
        transaction.Commit();
    });
    PushPosted();
}

void Sessions::TakeChecks() {
    for (const ResultChecker::Verdict& verdict : m_Realm.checker->TakeVerdicts()) {
        // The verdict is committed before the waiting requests run again, so that their rules can
        // find it.
        Database::Transaction transaction = m_Realm.store.Begin();
        RecordCheck(m_Realm, verdict);
        transaction.Commit();

        std::vector<Deferred> waiting;
        for (auto next = m_Deferred.begin(); next != m_Deferred.end();)
            if (next->matchId == verdict.matchId) {
                waiting.push_back(std::move(*next));
                next = m_Deferred.erase(next);
            } else {
                ++next;
            }
        // The count stays as it was: a verdict brought these back, not the clock.
        for (const Deferred& deferred : waiting)
            Handle(deferred.id, deferred.body, deferred.deferrals);
    }
}

// The order of the cases is the order of signing in: connecting is open to every connection,
// authenticating needs admission, and the rest needs a player. A device authentication sent too
// early therefore ends in NOTAUTHORIZED.
Json Sessions::Answer(Session& session, const Json& body, int deferrals) {
    const Attributes request(body);
    const std::string requestClass = request.Text("@class");
    if (requestClass == ".ConnectRequest")
        return Connect(session, request);
    if (session.admitted && requestClass == ".DeviceAuthenticationRequest")
        return Authenticate(session, request);
    // Also met by a game whose player has since been bound to another connection. It stays
    // admitted and can authenticate again.
    if (session.playerId.empty())
        return Failure("authentication", "NOTAUTHORIZED");
    // A log event names its rule in eventKey; for other requests the class itself is the name.
    return RunRule(session, body, requestClass == ".LogEventRequest" ? request.Text("eventKey") : requestClass,
                   deferrals);
}

Json Sessions::Connect(Session& session, const Attributes& request) {
    const Options& options = m_Realm.options;
    if (request.Text("apiKey") != options.ApiKey)
        return Failure("apiKey", "UNRECOGNISED");
    // An empty ApiSecret turns this check off. Otherwise the game must send the HMAC-SHA256 of its
    // nonce, in hex, keyed with the secret.
    if (!options.ApiSecret.empty() &&
        !Crypto::SecretsEqual(request.Text("hmac"), Crypto::HmacSha256Hex(options.ApiSecret, session.nonce)))
        return Failure("apiSecret", "UNRECOGNISED");
    session.admitted = true;

    const auto playerId = m_Realm.store.SubjectOfToken(TokenPurpose::Session, request.OptionalText("authToken"));
    // The connection stays admitted, and the reply without a userId leaves the game to
    // authenticate by its device.
    if (!playerId)
        return Json::object();
    // The same game, back after a break that we may not have noticed yet.
    if (const auto old = m_ConnectionOfPlayer.find(*playerId);
        old != m_ConnectionOfPlayer.end() && old->second != session.id)
        m_Listener.Close(old->second);
    // Bind comes first, because it clears loggedIn and SignIn needs the player's id.
    Bind(session, *playerId);
    SignIn(session);
    return {{"userId", *playerId}};
}

// Finds or creates the device's account and binds it to the session, but doesn't sign it in: that
// waits for the login rule in RunRule.
Json Sessions::Authenticate(Session& session, const Attributes& request) {
    const std::string deviceId = request.Text("deviceId");
    Require(deviceId.size() >= MinDeviceIdLength, "The device id is too short.");

    Store& store = m_Realm.store;
    Database::Transaction transaction = store.Begin();
    std::optional<Account> account = store.FindAccountOfDevice(deviceId);
    const bool newPlayer = !account;
    if (newPlayer) {
        // A game that has no name for its player sends the default one, which the server makes the player's own, so
        // that the boards, the friends list and the chat can tell newcomers apart until they choose a name.
        std::string name = request.OptionalText("displayName");
        // An invalid name is replaced, not refused. If the next account number is 7, the default
        // name is followed by 1007.
        if (!IsValidDisplayName(name) || name == Constants::DefaultDisplayName)
            name = fmt::format("{} {}", Constants::DefaultDisplayName, 1000 + store.NextAccountNumber());
        account = NewAccount(m_Realm, name);
        store.Add(*account, deviceId);
    }
    // Revoking has to come before issuing, or the new token would be revoked with the old ones.
    store.RevokeTokens(TokenPurpose::Session, account->id);
    const std::string token = store.IssueToken(TokenPurpose::Session, account->id, store.Now() + SessionSeconds);
    transaction.Commit();

    // Has to precede Bind: until then the player's id still leads to the older connection, which
    // is the one to be told.
    if (session.playerId != account->id)
        Push(account->id, NewMessage(Protocol::SessionTerminatedMessage));
    Bind(session, account->id);
    Log::Info("Player {} signs in{}", account->id, newPlayer ? " for the first time" : "");
    return {
        {"authToken", token}, {"userId", account->id}, {"displayName", account->displayName}, {"newPlayer", newPlayer}};
}

// Runs the rule on a copy of the account inside a transaction. If the rule throws, Commit isn't
// reached and the session isn't signed in.
Json Sessions::RunRule(Session& session, const Json& body, const std::string& name, int deferrals) {
    Store& store = m_Realm.store;
    Database::Transaction transaction = store.Begin();
    const Account before = store.FindAccount(session.playerId).value();
    Account account = before;
    Request request{Attributes(body), m_Realm, account, session.reachedAt};
    request.deferrals = deferrals;

    const Rules::Rule rule = Rules::Find(name);
    const bool login = rule == Rules::PlayerLogin;
    // A suspended account may still run the login rule, but no other.
    Require(login || !account.suspended, "This account is suspended.");
    if (rule)
        rule(request);
    else if (name == ".MatchmakingRequest")
        m_Matchmaker.HandleRequest(request);
    else
        throw Refusal("That isn't available on this server.");

    Json scriptData = Json::object();
    // Accounts are compared in their written form, so one that a rule left unchanged isn't saved
    // again.
    if (JsonSerializer::Write(account) != JsonSerializer::Write(before)) {
        request.RememberOnce();
        store.Save(account);
        scriptData = Profile::Changes(m_Realm, before, account);
    }
    // The rule's own data goes in last and wins where both have the same key.
    scriptData.update(request.scriptData);
    transaction.Commit();

    if (login)
        SignIn(session);
    request.response["scriptData"] = std::move(scriptData);
    return std::move(request.response);
}

// Keeps one connection to a player and one player to a connection. The id passed in must not be
// the session's own playerId, which Unbind clears before it is used here.
void Sessions::Bind(Session& session, const std::string& playerId) {
    Unbind(session);
    if (const auto old = m_ConnectionOfPlayer.find(playerId); old != m_ConnectionOfPlayer.end())
        Unbind(m_Sessions.at(old->second));
    session.playerId = playerId;
    m_ConnectionOfPlayer[playerId] = session.id;
    m_Listener.Trust(session.id);
}

// The player leaves the online set before friends are told, and the id is cleared only after the
// steps that use it. Without a player there is nothing to erase from the map.
void Sessions::Unbind(Session& session) {
    if (session.loggedIn) {
        m_Realm.online.erase(session.playerId);
        Guarded([&] { Friends::AnnouncePresence(m_Realm, session.playerId); });
    }
    m_Matchmaker.Withdraw(session.playerId);
    m_ConnectionOfPlayer.erase(session.playerId);
    m_Listener.Distrust(session.id);
    session.playerId.clear();
    session.loggedIn = false;
}

void Sessions::SignIn(Session& session) {
    // A second login on the same connection announces nothing.
    if (session.loggedIn)
        return;
    session.loggedIn = true;
    m_Realm.online.insert(session.playerId);
    Friends::AnnouncePresence(m_Realm, session.playerId);
}

// Messages for players who aren't connected are left waiting in the store.
void Sessions::PushPosted() {
    for (const std::string& playerId : m_Realm.store.TakeRecipients())
        if (const auto connection = m_ConnectionOfPlayer.find(playerId); connection != m_ConnectionOfPlayer.end())
            PushWaitingMessages(m_Sessions.at(connection->second));
}

void Sessions::CatchUpWithOperator() {
    Store& store = m_Realm.store;
    // Read before Refresh, which may replace the settings, so that a moved clock can be noticed.
    const std::int64_t oldClockOffset = store.Settings().clockOffsetSeconds;
    if (!store.Refresh())
        return;
    for (const auto& [id, session] : m_Sessions) {
        if (session.loggedIn && store.Settings().clockOffsetSeconds != oldClockOffset)
            Push(session.playerId, NewMessage(".ScriptMessage", {{"data", {{"serverUTC", store.Now()}}}}));
        PushWaitingMessages(session);
    }
    Guarded([&] { m_Realm.RefreshBundle(); });
    // Whatever the log's level: the journeys wait for this line after an admin command.
    fmt::print(stderr, "{}\n", LocalServer::ChangeTakenInLine);
}

void Sessions::PushWaitingMessages(const Session& session) {
    if (!session.loggedIn)
        return;
    for (const Json& message : m_Realm.store.WaitingMessages(session.playerId)) {
        Push(session.playerId, message);
        // A message counts as delivered once it has been handed to the listener, and isn't pushed
        // again.
        m_Realm.store.Dismiss(session.playerId, message.at("messageId").get<std::string>());
    }
}

// Without a connection the message is dropped, so one that must wait for its player has to be
// posted through the store.
void Sessions::Push(const std::string& playerId, const Json& message) {
    if (const auto connection = m_ConnectionOfPlayer.find(playerId); connection != m_ConnectionOfPlayer.end())
        m_Listener.Send(connection->second, Protocol::Encode(message));
}

} // namespace Stonefray::Server
