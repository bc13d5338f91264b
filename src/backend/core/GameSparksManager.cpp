/*
 * Runs the session with the backend: picks the environment, starts the connection and turns pushed
 * messages into game actions. Awake wires the listeners and leaves the SDK object inactive;
 * StartGameSparks later writes the settings and switches it on, so Awake must come first. Messages
 * arrive through the static events of GameSparksMessageCentre or straight from BackendConnection,
 * and go on to the profile, the login wrapper, the friend events or the running battle. Linking
 * and unlinking the social account are separate requests that only log their outcome.
 */
#include "backend/core/GameSparksManager.h"

#include "backend/core/GameRequest.h"
#include "backend/core/GameSparksMessageCentre.h"
#include "backend/core/MatchBackend.h"
#include "backend/startup/FileUploader.h"
#include "backend/startup/ForcedEnvironment.h"
#include "backend/wrappers/Friends.h"
#include "backend/wrappers/Login.h"
#include "battle/sim/GameManager.h"
#include "data/profile/PlayerRewardUpdate.h"
#include "data/profile/StonefrayUser.h"
#include "engine/core/Lint.h"
#include "engine/core/Resources.h"
#include "engine/core/Scenes.h"
#include "foundation/LogFile.h"
#include "platform/backend/BackendConnection.h"
#include "platform/backend/BackendSdk.h"
#include "platform/backend/Protocol.h"
#include "platform/services/SocialNetwork.h"
#include "services/analytics/events/SocialEvents.h"

namespace Stonefray {

namespace {

using Messages = GameSparksMessageCentre;

constexpr float ForcedLoginInterval = 0.5f;

void UploadLogFile() {
    Log::Info("Uploading Log File...");
    FileUploader::NewUploader().UploadToGameSparks(LogFile::FileName().filename(), LogFile::GetLogContent(),
                                                   FileUploader::Mime_Text);
}

} // namespace

// An empty Server passes, since it stands for a default and not for a mistake.
void BackendEnvironment::Validate(Lint& lint) const {
    if (!Server.empty() && !ServerAddress::Parse(Server))
        lint.Error(*this, "'" + Server + "' is not a server's address");
}

GameSparksManager* GameSparksManager::Instance() {
    return EngineLocal<Ref<GameSparksManager>>();
}

void GameSparksManager::Awake() {
    // The earlier manager is destroyed before this one takes its place. The other way round,
    // Instance would name this object and it would destroy itself.
    Destroy(Instance());
    EngineLocal<Ref<GameSparksManager>>() = this;
    Scenes::MakePersistent(Owner());
    // Creating the backend makes it listen to the profile, which may want something sent before any reply has come.
    Backend::Instance();
    IMatchBackend::Current = &EngineLocal<MatchBackend>();

    BackendConnection& connection = BackendConnection::Instance();
    connection.OnMessage(Protocol::OpponentQuitMessage).Add(this, [](const BackendMessage& message) {
        const Json& data = message.BaseData();
        // Presence and type are checked first, because get would throw on a matchId that is not a
        // string. A message without a usable id is dropped.
        if (const auto matchId = data.find("matchId"); matchId != data.end() && matchId->is_string())
            IMatchBackend::OnOpponentQuit(matchId->get<std::string>());
    });
    connection.OnAvailable.Add(
        this, [](bool available) { LogFile::Msg(available ? "GameSparks available" : "GameSparks unavailable"); });
    connection.OnAuthenticated.Add(
        this, [](const std::string& playerId) { LogFile::Msg("GameSparks authenticated as " + playerId); });
    Messages::OnForceReloginMessage.Add(this, &GameSparksManager::OnForceReloginMessage);
    Messages::OnPushUpdateMessage.Add(this, &GameSparksManager::OnPushUpdateMessage);
    Messages::OnConsoleCommandMessage.Add(this, &GameSparksManager::OnConsoleCommandMessage);
    Messages::OnSessionTerminated.Add(this, &GameSparksManager::OnSessionTerminated);
    Messages::OnRequestLogMessage.Add(this, [](const BackendMessage&) { UploadLogFile(); });
    // Kept last among the subscriptions, since it ends by raising OnMessagesWired.
    ListenToFriends();

    if (!m_SdkComponent)
        m_SdkComponent = GetComponentInChildren<BackendSdk>(Search::IncludeInactive);
    // Stays inactive until StartGameSparks has written the connection settings.
    m_SdkComponent->Owner().SetActive(false);
}

void GameSparksManager::ListenToFriends() {
    using namespace BackendWrapper;
    // Subscribes one event to another, turning the raw message into FriendDetails on the way. The
    // target is held by reference, so it must outlive the subscription.
    const auto forward = [this](Messages::MessageEvent& from, Event<const FriendDetails&>& to) {
        from.Add(this, [&to](const BackendMessage& message) {
            Log::Info("Friend message {}", message.ClassTag());
            to(FriendDetails::FromGSData(message.Data()));
        });
    };
    Messages::OnFriendRequestMessage.Add(
        this, [](const BackendMessage&) { Analytics::Events::friend_request_receieved().Submit(); });
    forward(Messages::OnFriendRequestMessage, Friends::OnFriendRequestReceived);
    forward(Messages::OnFriendStatusChangedMessage, Friends::OnFriendStatusChanged);
    forward(Messages::OnFriendRemovedMessage, Friends::OnFriendRemoved);
    forward(Messages::OnAcceptFriendRequestMessage, Friends::OnFriendRequestAccepted);
    forward(Messages::OnFriendRequestRejectedMessage, Friends::OnFriendRequestRejected);
    OnMessagesWired();
}

void GameSparksManager::StartGameSparks() {
    LogFile::Msg("Starting GameSparks");
    LoadGameSparksEnvironment();
    m_SdkComponent->Owner().SetActive(true);
    m_SdkComponent->SetEnabled(true);
    // After a restart it is running already, and may be pausing between attempts to connect.
    BackendConnection::Instance().Start();
}

void GameSparksManager::LoadGameSparksEnvironment() {
    Environment* shipped = Resources::Find<Environment>(Environment::ShippedResource);
    if (!shipped)
        return;
    // Indexed by the numeric value of ForcedEnvironment::Env, so the order here must match that
    // enum: 0 gives the shipped environment, 1 the dev one and 6 the third local one. A value of 7
    // or more makes at throw.
    const std::array<Environment*, 7> choices{shipped,
                                              ForcedDevEnvironment,
                                              ForcedStagEnvironment,
                                              ForcedProdEnvironment,
                                              ForcedLocal1Environment,
                                              ForcedLocal2Environment,
                                              ForcedLocal3Environment};
    const ForcedEnvironment::Env forced = ForcedEnvironment::GetForcedEnvironment();
    Environment* chosen = choices.at(static_cast<size_t>(forced));
    // A forced environment whose reference is not set is logged, and the shipped one is used
    // instead.
    if (!chosen)
        LogFile::MsgFormat("Trying to force environment '{0}', but this is unsupported.", forced);
    ApplyEnvironment(chosen ? *chosen : *shipped);
}

void GameSparksManager::ApplyEnvironment(Environment& environment) {
    m_CurrentEnvironment = &environment;
    const char* processSecret = std::getenv(Protocol::ApiSecretVariable);
    BackendSettings& settings = BackendConnection::Instance().Settings;
    settings.ApiKey = environment.APIKey;
    // The environment's own secret wins, and the process variable counts only when that is empty.
    // With neither set the result is empty. getenv gives null for an unset variable, hence the
    // test before the pointer becomes a string.
    settings.ApiSecret = environment.APISecret.empty() && processSecret ? processSecret : environment.APISecret;
    settings.PreviewBuild = environment.PreviewBuild;
    settings.TraceMessages = environment.DebugBuild;
    settings.Address = ServerAddress::Parse(environment.Server);
}

void GameSparksManager::OnForceReloginMessage(const BackendMessage& message) {
    // After a login at 10.0, messages before 10.5 are skipped and one at 10.5 goes through.
    // Skipped messages do not move the stored time, so a steady stream of them still gets a login
    // through about once per interval.
    if (Time::Now() < m_lastForceLoginTime + ForcedLoginInterval) {
        Log::Info("Skip forced login, throttled.");
        return;
    }
    m_lastForceLoginTime = Time::Now();
    BackendWrapper::Login::SendLogin("forced relogin");
}

void GameSparksManager::OnPushUpdateMessage(const BackendMessage& message) {
    const PlayerRewardUpdate reward = Backend::Instance().HandlePlayerUpdates(message.Data(), false);
    // The profile is already updated at this point. The reward is queued only when somebody
    // listens, and before the event is raised, so that the listener finds it there.
    if (OnRewardPushed.HasSubscribers()) {
        StonefrayUser::GetLocalUser().AddPendingReward(reward);
        OnRewardPushed();
    }
}

void GameSparksManager::OnConsoleCommandMessage(const BackendMessage& message) {
    const auto command = BackendData::As<std::string>(BackendData::At(message.Data(), "command"));
    if (command && StonefrayUser::GetLocalUser().IsDeveloper)
        OnConsoleCommand(*command);
}

void GameSparksManager::OnSessionTerminated(const BackendMessage& message) {
    if (const Ref<GameManager> battle = GameManager::Instance())
        battle->ExitGame();
    Backend::Instance().OnError("TEXT_MULTIPLE_LOGIN", "BUTTON_RECONNECT", nullptr, {});
}

void GameSparksManager::ConnectWithFacebook() {
    // Asks for a login only while there is no token; with one already held, nothing more happens
    // here. It is a lambda because it runs either at once or when Init calls back.
    const auto logIn = [this] {
        if (!SocialNetwork::Instance().AccessToken())
            SocialNetwork::Instance().LogInWithReadPermissions({"public_profile", "email", "user_friends"},
                                                               {this, &GameSparksManager::OnSocialNetworkLogIn});
    };
    if (SocialNetwork::Instance().IsInitialised())
        logIn();
    else
        SocialNetwork::Instance().Init({this, logIn});
}

void GameSparksManager::OnSocialNetworkLogIn() {
    const std::optional<std::string> token = SocialNetwork::Instance().AccessToken();
    if (!token)
        return Log::Info("The player did not sign in to the social network");
    // Uses Send and not Check, so a failure goes to the log and the player is shown no error.
    GameRequest::Stock("FacebookConnectRequest", {{"accessToken", *token}}).Send([](const BackendResponse& response) {
        if (response.HasErrors())
            Log::Warning("Connecting to the social network failed: {}", response.Errors().dump());
        else
            Log::Info("Connected to the social network as {}", response.Text("displayName"));
    });
}

void GameSparksManager::DisconnectFacebook() {
    GameRequest::Stock("SocialDisconnectRequest", {{"systemId", "FB"}})
        .Durable()
        .Send([](const BackendResponse& response) {
            Log::Info("Disconnecting from the social network: {}",
                      response.HasErrors() ? response.Errors().dump() : "success");
        });
}

} // namespace Stonefray
