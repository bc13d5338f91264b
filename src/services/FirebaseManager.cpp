#include "services/FirebaseManager.h"

#include "foundation/Handover.h"
#include "foundation/PersistentInstance.h"

namespace Stonefray {

namespace {

using Status = AppServices::DependencyStatus;

FirebaseManager::Result ResultOf(Status status) {
    using enum FirebaseManager::InitialiseError;
    switch (status) {
    case Status::Disabled: return {{UnavailableDisabled, "Disabled"}};
    case Status::Invalid: return {{UnavailableInvalid, "Invalid"}};
    case Status::Missing: return {{UnavailableMissing, "Missing"}};
    case Status::Permission: return {{UnavailablePermission, "Permission"}};
    case Status::UpdateRequired: return {{UnavailableUpdateRequired, "UpdateRequired"}};
    case Status::Updating: return {{UnavailableUpdating, "Updating"}};
    case Status::Other: return {{UnavailableOther, "Other"}};
    default: return {};
    }
}

} // namespace

void FirebaseManager::Awake() {
    ClaimPersistentInstance(*this);
}

Routine FirebaseManager::CheckDependencies() {
    const Handover<Status> status;
    AppServices::Instance().CheckAndFixDependencies(status.Receiver());
    co_await status.Arrival();
    Initialise(status.Value());
}

void FirebaseManager::Initialise(Status status) {
    const Result error = ResultOf(status);
    Log::Info("Firebase dependency check result: {}", error ? error->Message : "Available");
    m_IsInitialised = !error;
    OnInitialiseResult(error);
    if (m_IsInitialised)
        AppServices::Instance().LogEvent(AppServices::EventAppOpen);
}

} // namespace Stonefray
