#pragma once

#include "engine/core/Component.h"
#include "engine/core/Json.h"
#include "foundation/Error.h"
#include "platform/services/AppServices.h"

namespace Stonefray {

/// Starts the app services at each login, and tells the rest of the game whether they can be used. On a desktop it
/// also carries the push messages that the game's server sends to the app services, and their links.
class FirebaseManager : public Component {
public:
    enum class InitialiseError {
        UnavailableDisabled,
        UnavailableInvalid,
        UnavailableOther,
        UnavailablePermission,
        UnavailableUpdateRequired,
        UnavailableUpdating,
        UnavailableMissing
    };
    DESCRIBE_NESTED_ENUM(InitialiseError, UnavailableDisabled, UnavailableInvalid, UnavailableOther,
                         UnavailablePermission, UnavailableUpdateRequired, UnavailableUpdating, UnavailableMissing);
    /// None is success.
    using Result = std::optional<Error<InitialiseError>>;

    /// Raised once for each Init, on the main thread and possibly inside that call.
    static inline thread_local Event<const Result&> OnInitialiseResult;

    static FirebaseManager* Instance() { return EngineLocal<Ref<FirebaseManager>>(); }
    static bool Initialised() { return Instance() && Instance()->IsInitialised(); }

    /// A message that the operator has pushed through the backend, as the push service would; none reaches the app
    /// services without a manager.
    static void DeliverPushMessage(const Json& data);

    void Init() { StartRoutine(CheckDependencies()); }
    bool IsInitialised() const { return m_IsInitialised; }

    void Awake() override;
    /// Tokens and links are the SDK's to deliver once it has started.
    void Update() override;

private:
    Routine CheckDependencies();
    void Initialise(AppServices::DependencyStatus status);

    bool m_IsInitialised = false;

    DESCRIBE(FirebaseManager, Component);
};

} // namespace Stonefray
