/*
 * Signs the player in to the platform's games service and links that identity to the backend
 * account. Both providers authenticate first, then send a connect request with errorOnSwitch set,
 * so that an identity belonging to another player comes back as an error. The caller is then asked
 * through onWantSwitchUser, and a yes sends a second request with errorOnSwitch off. PlayGames
 * proves the identity with a server auth code, GameCenter with signed data. Outcomes are reported
 * through the sign-in's onComplete.
 */
#include "backend/auth/PlatformAuthProvider.h"

#include "backend/auth/SocialLogin.h"
#include "backend/core/GameRequest.h"
#include "data/constants/Profile.h"
#include "engine/core/Scenes.h"
#include "engine/core/Text.h"
#include "foundation/Handover.h"
#include "foundation/LogFile.h"
#include "platform/backend/BackendConnection.h"
#include "platform/services/GamesService.h"

namespace Stonefray {

using namespace BackendData;
using enum PlatformAuthProvider::AuthenticationResult;

namespace {

bool BelongsToAnotherPlayer(const BackendResponse& response) {
    return At(response.Errors(), "errorOnSwitch") == "ACCOUNT_SWITCH";
}

// Describes the other player for the prompt. Only the name has a fallback; the id is passed on as
// the reply gives it.
PlatformAuthProvider::UserDetails SwitchTarget(const BackendResponse& response, const std::string& fallbackName) {
    const Json& summary = At(response.BaseData(), "switchSummary");
    const auto name = ValueAt<std::string>(summary, "displayName");
    return {ValueAt<std::string>(summary, "id"), name.empty() ? fallbackName : name};
}

// Ends the switch for both providers. SwitchedUser, unlike Success, tells the caller that a
// different player is now signed in.
void FinishSwitch(const PlatformAuthProvider::ResultCallback& onComplete, std::string_view service,
                  const BackendResponse& response) {
    if (response.HasErrors())
        LogFile::MsgFormat("Errors switching to {0} user: {1}", service, response.Errors().dump());
    else
        LogFile::Msg("Switched user");
    onComplete(response.HasErrors() ? Failed : SwitchedUser);
}

void SendSignedIdentity(const std::string& displayName, bool errorOnSwitch, const ResponseCallback& onReply) {
    const GamesService& service = GamesService::Instance();
    const GamesService::Identity identity = service.SignedIdentity();
    // A timestamp that cannot be parsed is sent as 0, which leaves it to the reply to decide the
    // attempt.
    GameRequest request = GameRequest::Stock("GameCenterConnectRequest",
                                             {{"errorOnSwitch", errorOnSwitch},
                                              {"displayName", displayName},
                                              {"syncDisplayName", false},
                                              {"externalPlayerId", service.UserId()},
                                              {"publicKeyUrl", identity.PublicKey},
                                              {"salt", identity.Salt},
                                              {"signature", identity.Signature},
                                              {"timestamp", Text::ParseLong(identity.Timestamp).value_or(0)}});
    request.Limited().Send(onReply);
}

} // namespace

void PlatformAuthPlayGames::Awake() {
    // The sign-in's callbacks and routines are bound to this component, so it has to outlast a
    // change of scene.
    Scenes::MakePersistent(Owner());
}

void PlatformAuthPlayGames::Disconnect() {
    GamesService::Instance().SignOut();
}

void PlatformAuthPlayGames::Begin(const SignIn& signIn) {
    const auto onAuthenticated = [this, signIn](bool success, const std::string& reason) {
        if (success) {
            StartRoutine(Connect(signIn));
        } else {
            LogFile::MsgFormat("Failed to authenticate with PlayGames ({0})", reason);
            signIn.onComplete(Failed);
        }
    };
    GamesService::Instance().Authenticate({this, onAuthenticated});
}

// The sign-in is taken by value because the routine outlives the callback that started it. The
// service delivers the code through a callback, and the Handover lets the routine wait for it.
Routine PlatformAuthPlayGames::Connect(SignIn signIn) {
    LogFile::Msg("Requesting AuthCode...");
    const Handover<std::string> code;
    GamesService::Instance().GetAnotherServerAuthCode(code.Receiver());
    co_await code.Arrival();
    LogFile::Msg("Got Auth Code from PlayGames");
    SendConnect(code.Value(), true, {this, std::bind_front(&PlatformAuthPlayGames::OnConnected, this, signIn)});
}

void PlatformAuthPlayGames::OnConnected(const SignIn& signIn, const BackendResponse& response) {
    if (!response.HasErrors()) {
        LogFile::Msg("  connected to PlayGames");
        return signIn.onComplete(Success);
    }
    // Two errors lead to the prompt: the games account is already linked, or the backend reports
    // an account switch. Other errors end the attempt as Failed. Which of the two it was is
    // carried along to Switch.
    const bool alreadyLinked = At(response.Errors(), "accessToken") == "ACCOUNT_ALREADY_LINKED";
    if (!alreadyLinked && !BelongsToAnotherPlayer(response)) {
        LogFile::Msg("GooglePlayConnectRequest Failed with errors " + response.Errors().dump());
        return signIn.onComplete(Failed);
    }

    const auto onAnswer = [this, signIn, alreadyLinked](bool wantSwitch) {
        if (wantSwitch) {
            StartRoutine(Switch(signIn, alreadyLinked));
            return;
        }
        LogFile::Msg(" player doesn't want to switch user");
        // A refusal turns off automatic connecting and signs out of the games service. It still
        // counts as Success, since the player simply carries on with the current account.
        SocialLogin::SetWantAutomaticSocialConnect(false);
        Disconnect();
        signIn.onComplete(Success);
    };
    const UserDetails target = SwitchTarget(response, GamesService::Instance().UserName());
    LogFile::Msg("Prompting to switch to user: " + target.m_DisplayName);
    signIn.onWantSwitchUser(target, {this, onAnswer});
}

Routine PlatformAuthPlayGames::Switch(SignIn signIn, bool alreadyLinked) {
    const Handover<std::string> code;
    // An auth code is good for one use and the refused request has spent the first, so the switch
    // fetches another.
    GamesService::Instance().GetAnotherServerAuthCode(code.Receiver());
    co_await code.Arrival();
    if (code.Value().empty()) {
        LogFile::Msg("Failed to get server auth code to switch user");
        signIn.onComplete(Failed);
        co_return;
    }
    // Only the already-linked case resets the connection, and it does so before the connect
    // request goes out. After an account switch error the connection is kept.
    if (alreadyLinked)
        BackendConnection::Instance().Reset();
    LogFile::Msg("Switching user...");
    SendConnect(code.Value(), false, {this, std::bind_front(FinishSwitch, signIn.onComplete, "PlayGames")});
}

// Serves both attempts: with errorOnSwitch true the backend reports a conflict, with false it may
// carry out the switch.
void PlatformAuthPlayGames::SendConnect(const std::string& code, bool errorOnSwitch,
                                        const ResponseCallback& onReply) const {
    GameRequest request =
        GameRequest::Stock("GooglePlayConnectRequest", {{"errorOnSwitch", errorOnSwitch},
                                                        {"displayName", GamesService::Instance().UserName()},
                                                        {"syncDisplayName", false},
                                                        {"code", code},
                                                        {"redirectUri", RedirectURL}});
    request.Limited().Send(onReply);
}

void PlatformAuthGameCenter::Awake() {
    // This provider has nothing to send unless the service can sign identities, so without that
    // its whole object is removed.
    if (GamesService::Instance().SignsIdentities())
        Scenes::MakePersistent(Owner());
    else
        Destroy(&Owner());
}

void PlatformAuthGameCenter::Begin(const SignIn& signIn) {
    LogFile::Msg(" GameCenter Auth...");
    const auto onAuthenticated = [this, signIn](bool success, const std::string& reason) {
        // The first attempt sends the default display name, not one from the games service. A
        // confirmed switch sends the target's name instead.
        if (success)
            return SendSignedIdentity(Constants::DefaultDisplayName, true,
                                      {this, std::bind_front(&PlatformAuthGameCenter::OnConnected, this, signIn)});
        LogFile::MsgFormat("  failed to connect to GameCentre ({0})", reason);
        signIn.onComplete(Failed);
    };
    GamesService::Instance().Authenticate({this, onAuthenticated});
}

void PlatformAuthGameCenter::OnConnected(const SignIn& signIn, const BackendResponse& response) {
    if (!response.HasErrors()) {
        LogFile::Msg("  connected to GameCentre");
        return signIn.onComplete(Success);
    }
    if (!BelongsToAnotherPlayer(response)) {
        LogFile::Msg(response.Errors().dump());
        return signIn.onComplete(Failed);
    }

    const UserDetails target = SwitchTarget(response, Constants::DefaultDisplayName);
    // The target is captured by value because the answer may come after this method has returned.
    // A refusal only reports Success here: unlike with PlayGames, the automatic-connect setting
    // and the service's sign-in stay as they are.
    const auto onAnswer = [this, signIn, target](bool wantSwitch) {
        if (wantSwitch)
            SendSignedIdentity(target.m_DisplayName, false,
                               {this, std::bind_front(FinishSwitch, signIn.onComplete, "gameCentre")});
        else
            signIn.onComplete(Success);
    };
    signIn.onWantSwitchUser(target, {this, onAnswer});
}

} // namespace Stonefray
