/*
 * Builds the chain of login jobs and drives it frame by frame behind the loading screen. Update
 * works on the first unfinished job and goes on to the next in the same frame when that one is
 * done, so the order of m_LoadingJobs decides what runs. A failed job destroys the loader and ends
 * the chain. After the last job Finish destroys it too, and records the launch.
 */
#include "backend/startup/LoginManager.h"

#include "backend/startup/LoginJobs.h"
#include "data/profile/StonefrayUser.h"
#include "engine/core/Scenes.h"
#include "foundation/LogFile.h"
#include "services/IServicesBackend.h"
#include "services/OnboardingTracker.h"
#include "services/analytics/Service.h"
#include "ui/screens/LoadingScreen.h"

namespace Stonefray {

using Analytics::Events::timed_event_load_game;

template <class Job>
LoadingJob* LoginManager::AddJob(std::string_view name, std::vector<Ref<LoadingJob>> dependencies) {
    return m_LoadingJobs.emplace_back(std::make_unique<Job>(name, std::move(dependencies))).get();
}

void LoginManager::Awake() {
    // The last loader is still there if the restart came while it was waiting, as for a suspended account.
    if (const Ref<LoginManager> previous = std::exchange(EngineLocal<Ref<LoginManager>>(), this)) {
        Log::Info("Multiple LoginManagers");
        DestroyImmediate(&previous->Owner());
    }
    Scenes::MakePersistent(Owner());

    m_LoadGameAnalytic = Analytics::Service::BeginTimedEvent<timed_event_load_game>();
    // A job must be added after those it depends on. Update does not go past an unfinished job, so
    // one that waited for a later entry would never begin.
    LoadingJob* remoteConfig = AddJob<LoadingJob_RemoteConfig>("remote_config", {});
    LoadingJob* privacy = AddJob<LoadingJob_PrivacyConsent>("privacy", {remoteConfig});
    LoadingJob* session = AddJob<LoadingJob_GameSparks>("gamesparks", {privacy});
    LoadingJob* login = AddJob<LoadingJob_Login>("gs_login", {session});
    AddJob<LoadingJob_Scene>("scene", {session, login});
}

void LoginManager::Update() {
    float progress = 0;
    for (const auto& job : m_LoadingJobs)
        progress += job->GetProgress();
    // The mean over the jobs: remote configuration at 1, consent at 0.5 and the connection at 0.25
    // make 1.75 / 5 = 0.35.
    LoadingScreen::Instance()->SetProgress(progress / static_cast<float>(m_LoadingJobs.size()));

    for (; m_DoneCount < m_LoadingJobs.size(); ++m_DoneCount) {
        LoadingJob& job = *m_LoadingJobs[m_DoneCount];
        job.Update();
        if (job.GetState() == LoadingJob::State::Failed) {
            LogFile::MsgFormat("Failed Job: {0}", job.Name());
            LogFile::Msg("Finished loading, with errors");
            // The loop still reads the job's state after this and then returns, so it relies on
            // Destroy leaving the loader and its jobs alive until the call ends. Finish relies on
            // the same.
            Destroy(&Owner());
        }
        if (job.GetState() != LoadingJob::State::Done)
            return;
        LogFile::MsgFormat("Completed Job: {0}", job.Name());
        OnboardingTracker::Instance().OnLoadingStep(job.Name(), true);
    }
    Finish();
}

void LoginManager::Finish() {
    using enum timed_event_load_game::load_type;
    LogFile::Msg("Finished loading");
    Destroy(&Owner());
    IServicesBackend::OnLoadComplete();
    StonefrayUser& user = StonefrayUser::GetLocalUser();
    // The count is read before it goes up: 0 is reported as the first launch, and 1 or more as a
    // later one.
    m_LoadGameAnalytic->Submit(user.GetApplicationLaunchCount() == 0 ? first_time : second_plus);
    user.IncrementApplicationLaunchCount();
}

} // namespace Stonefray
