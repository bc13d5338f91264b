#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Component.h"

namespace Stonefray {

class BackendMessage;
class BackendSdk;

/// Which backend to talk to, and how.
class BackendEnvironment : public Asset {
public:
    static constexpr char ShippedResource[] = "Environment";

    std::string DisplayName;
    std::string APIKey;
    /// Never shipped in content: it comes from the process's STONEFRAY_API_SECRET unless a developer sets it here.
    std::string APISecret;
    bool PreviewBuild = false;
    bool DebugBuild = false;
    /// HOST:PORT. Empty is the server that the game was started with.
    std::string Server;

    void Validate(Lint& lint) const override;

    DESCRIBE(BackendEnvironment, Asset, DisplayName, APIKey, APISecret, PreviewBuild, DebugBuild, Server);
};

/// Owns the session with the backend for the whole run, and acts on the messages that concern it as a whole.
class GameSparksManager : public Component {
public:
    using Environment = BackendEnvironment;

    /// The backend has granted something unasked, which is now in the profile's pending reward and should be played.
    /// While nobody listens, such gains show up in the counters at once.
    static inline thread_local Event<> OnRewardPushed;
    /// A line for the console, raised for developers' accounts only.
    static inline thread_local Event<const std::string&> OnConsoleCommand;
    /// Raised once the backend's messages are wired, for those who must hear every one of them from the start.
    static inline thread_local Event<> OnMessagesWired;

    static GameSparksManager* Instance();

    /// None before the first start.
    const Environment* CurrentEnvironment() const { return m_CurrentEnvironment; }
    /// True from the first reply that the profile has seen; never false again.
    bool IsLoggedIn() const { return m_IsLoggedIn; }
    void SetLoggedIn() { m_IsLoggedIn = true; }

    void StartGameSparks();
    void ConnectWithFacebook();
    void DisconnectFacebook();

    void Awake() override;

private:
    void LoadGameSparksEnvironment();
    void ApplyEnvironment(Environment& environment);
    void ListenToFriends();
    void OnForceReloginMessage(const BackendMessage& message);
    void OnPushUpdateMessage(const BackendMessage& message);
    void OnConsoleCommandMessage(const BackendMessage& message);
    void OnSessionTerminated(const BackendMessage& message);
    void OnSocialNetworkLogIn();

    Ref<BackendSdk> m_SdkComponent;
    Ref<Environment> ForcedDevEnvironment, ForcedStagEnvironment, ForcedProdEnvironment;
    Ref<Environment> ForcedLocal1Environment, ForcedLocal2Environment, ForcedLocal3Environment;

    Ref<Environment> m_CurrentEnvironment;
    float m_lastForceLoginTime = 0;
    bool m_IsLoggedIn = false;

    DESCRIBE(GameSparksManager, Component, m_SdkComponent, ForcedDevEnvironment, ForcedStagEnvironment,
             ForcedProdEnvironment, ForcedLocal1Environment, ForcedLocal2Environment, ForcedLocal3Environment,
             ConnectWithFacebook, DisconnectFacebook);
};

} // namespace Stonefray
