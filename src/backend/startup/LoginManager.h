#pragma once

#include "backend/startup/LoadingJob.h"
#include "engine/core/Component.h"
#include "services/analytics/events/AppEvents.h"

namespace Stonefray {

/// Runs the jobs of the login, and goes when all are done or one has failed. A job that fails has shown an error whose
/// dismissal loads the login scene again, and with it a new loader.
class LoginManager : public Component {
public:
    void Awake() override;
    void Update() override;

private:
    template <class Job>
    LoadingJob* AddJob(std::string_view name, std::vector<Ref<LoadingJob>> dependencies);
    void Finish();

    std::vector<std::unique_ptr<LoadingJob>> m_LoadingJobs;
    /// The jobs finish in their order, so this many from the front are done.
    size_t m_DoneCount = 0;
    std::optional<Analytics::Events::timed_event_load_game> m_LoadGameAnalytic;

    DESCRIBE(LoginManager, Component);
};

} // namespace Stonefray
