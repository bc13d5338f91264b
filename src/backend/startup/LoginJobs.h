#pragma once

// The five steps of the login, in their order.

#include "backend/startup/LoadingJob.h"
#include "backend/startup/RemoteConfigManager.h"

namespace Stonefray {

class MatchInstance;

/// Starts the app services and fetches the remote configuration. Without either, the defaults apply.
class LoadingJob_RemoteConfig : public LoadingJob {
public:
    using LoadingJob::LoadingJob;
    float GetProgress() const override { return m_Progress; }

private:
    void Begin() override;
    void OnFirebaseInitResult(const FirebaseManager::Result& error);
    void OnRemoteConfigFetchResult(const RemoteConfigManager::FetchResult& error);

    float m_Progress = 0;
};

/// Asks for the player's consent, where the remote configuration wants it.
class LoadingJob_PrivacyConsent : public LoadingJob {
public:
    using LoadingJob::LoadingJob;
    float GetProgress() const override { return 0.5f; }

private:
    void Begin() override;
    /// `who` says who has given consent, if anyone.
    void Finish(std::string_view who);
};

/// Connects to the backend and signs the player in.
class LoadingJob_GameSparks : public LoadingJob {
public:
    static constexpr float ConnectTimeout = 30;

    using LoadingJob::LoadingJob;
    float GetProgress() const override;

private:
    void Begin() override;
    void OnUpdate() override;
    void WaitForService();
    void Authenticate();
    void OnSocialAuth(bool success);
    void AuthenticateDevice();

    float m_TimeoutTimer = 0;
    bool m_authPending = false;
    bool m_authComplete = false;
};

/// Fetches the profile and the tables.
class LoadingJob_Login : public LoadingJob {
public:
    using LoadingJob::LoadingJob;

private:
    void Begin() override;
    void OnFailed();
    void OnLoggedIn(bool hasNewBundle);
};

/// Takes the player to where they belong.
class LoadingJob_Scene : public LoadingJob {
public:
    using LoadingJob::LoadingJob;

private:
    void Begin() override;
    void FindTutorialMatch();
    void Join(const std::shared_ptr<MatchInstance>& match, const char* failureLine);
    void LoadFrontEnd(Callback<> onLoaded = {});
};

} // namespace Stonefray
