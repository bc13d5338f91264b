#pragma once

#include "engine/core/Component.h"

namespace Stonefray {

class BackendResponse;

/// Signs the backend session in through one platform's games service. The account of that service may belong to
/// another player than the device's, who is then offered as a switch.
class PlatformAuthProvider : public Component {
public:
    /// After SwitchedUser the profile is another player's, and must be loaded again.
    enum class AuthenticationResult { Failed, Success, SwitchedUser };
    DESCRIBE_NESTED_ENUM(AuthenticationResult, Failed, Success, SwitchedUser);

    struct UserDetails {
        std::string m_PlayerId;
        std::string m_DisplayName;
    };

    using ResultCallback = Callback<AuthenticationResult>;
    /// Given the other player, and whom to tell whether to switch.
    using SwitchPrompt = Callback<const UserDetails&, Callback<bool>>;

    /// Calls `onComplete` exactly once.
    void Authenticate(ResultCallback onComplete, SwitchPrompt onWantSwitchUser) {
        Begin({std::move(onComplete), std::move(onWantSwitchUser)});
    }
    virtual void Disconnect() = 0;

protected:
    /// What one sign-in carries from step to step.
    struct SignIn {
        ResultCallback onComplete;
        SwitchPrompt onWantSwitchUser;
    };

    virtual void Begin(const SignIn& signIn) = 0;

    DESCRIBE(PlatformAuthProvider, Component);
};

/// For a games service that issues codes which the backend redeems.
class PlatformAuthPlayGames : public PlatformAuthProvider {
public:
    void Awake() override;
    void Disconnect() override;

private:
    void Begin(const SignIn& signIn) override;
    Routine Connect(SignIn signIn);
    void OnConnected(const SignIn& signIn, const BackendResponse& response);
    Routine Switch(SignIn signIn, bool alreadyLinked);
    void SendConnect(const std::string& code, bool errorOnSwitch,
                     const Callback<const BackendResponse&>& onReply) const;

    /// The backend's OAuth redirect address.
    std::string RedirectURL;

    DESCRIBE(PlatformAuthPlayGames, PlatformAuthProvider, RedirectURL);
};

/// For a games service that signs its players' identities. It removes itself on a platform that has none.
class PlatformAuthGameCenter : public PlatformAuthProvider {
public:
    void Awake() override;
    void Disconnect() override {}

private:
    void Begin(const SignIn& signIn) override;
    void OnConnected(const SignIn& signIn, const BackendResponse& response);

    DESCRIBE(PlatformAuthGameCenter, PlatformAuthProvider);
};

} // namespace Stonefray
