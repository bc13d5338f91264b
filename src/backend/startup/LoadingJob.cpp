/*
 * Moves a login step from waiting to started once its dependencies are done, and polls it for as
 * long as it stays started.
 */
#include "backend/startup/LoadingJob.h"

#include "foundation/LogFile.h"
#include "services/OnboardingTracker.h"
#include "ui/screens/LoadingScreen.h"

namespace Stonefray {

void LoadingJob::Update() {
    const auto isDone = [](const Ref<LoadingJob>& job) { return job->m_State == State::Done; };
    if (m_State == State::Started) {
        OnUpdate();
    } else if (m_State == State::Waiting && std::ranges::all_of(m_Dependencies, isDone)) {
        // Set before Begin, because Begin may complete or fail the job at once and a later
        // assignment would overwrite that. For an empty list all_of is true, so a job without
        // dependencies begins on its first update.
        m_State = State::Started;
        LogFile::MsgFormat("Begin Job: {0}", m_Name);
        OnboardingTracker::Instance().OnLoadingStep(m_Name, false);
        Begin();
    }
}

void LoadingJob::SetStateText(std::string_view term) {
    LoadingScreen::Instance()->SetLoadingStateText(term);
}

} // namespace Stonefray
