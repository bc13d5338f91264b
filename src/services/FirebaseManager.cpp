/*
 * Checks whether the app services can be used and tells listeners the outcome. CheckDependencies
 * waits for the status and gives it to Initialise, which stores the flag, raises the event and
 * logs the opening of the app. While the flag is set, Update lets the services deliver what is
 * pending; a pushed JSON message is converted and handed over without regard to the flag.
 */
#include "services/FirebaseManager.h"

#include "engine/core/Json.h"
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
    // A status without a case of its own counts as success.
    default: return {};
    }
}

AppServices::PushMessage PushMessageOf(const Json& data) {
    AppServices::PushMessage push{.From = data.value("from", ""),
                                  .HasNotification = data.value("notification", false),
                                  .NotificationOpened = data.value("opened", false)};
    // Only string values are taken over: {"id": "a", "n": 3} yields id alone. Without a "data"
    // object the message simply carries no data.
    if (const auto values = data.find("data"); values != data.end() && values->is_object())
        for (const auto& [key, value] : values->items())
            if (value.is_string())
                push.Data.Set(key, value.get<std::string>());
    return push;
}

} // namespace

void FirebaseManager::Awake() {
    ClaimPersistentInstance(*this);
}

void FirebaseManager::DeliverPushMessage(const Json& data) {
    if (Instance())
        AppServices::Instance().DeliverMessage(PushMessageOf(data));
}

void FirebaseManager::Update() {
    if (m_IsInitialised)
        AppServices::Instance().DeliverPending();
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
    // Set before the event is raised, so a listener that asks Initialised already sees the new
    // state. A later check that fails clears it again.
    m_IsInitialised = !error;
    OnInitialiseResult(error);
    if (m_IsInitialised)
        AppServices::Instance().LogEvent(AppServices::EventAppOpen);
}

} // namespace Stonefray
