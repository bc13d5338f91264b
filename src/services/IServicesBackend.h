#pragma once

#include "engine/core/Event.h"

namespace Stonefray {

/// What push messages and links need of the backend. The backend enters its implementation once it is made; without
/// one, no token is registered and no invitation is taken up.
class IServicesBackend {
public:
    /// Its implementation, which must be an Object, enters itself here.
    static inline thread_local Ref<IServicesBackend> Current;
    /// Each login has finished loading.
    static inline thread_local Event<> OnLoadComplete;

    virtual ~IServicesBackend() = default;

    virtual bool IsLoggedIn() const = 0;
    /// Answers with the errors as JSON, or with none once the backend can push to this device.
    virtual void RegisterPushToken(const std::string& token,
                                   Callback<const std::optional<std::string>&> onComplete) = 0;
    /// Answers whether the two players are friends now, and otherwise the server's message.
    virtual void AcceptFriendInvite(const std::string& inviteId, Callback<bool, const std::string&> onComplete) = 0;
};

} // namespace Stonefray
