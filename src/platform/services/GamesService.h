#pragma once

#include "platform/services/OutsideService.h"

namespace Stonefray {

/// Sign-in with the phone's games service. A desktop has none, so there the player stays the device's.
class GamesService : public OutsideService<GamesService> {
public:
    /// What the backend needs to verify a player of a service that signs identities rather than issuing codes.
    struct Identity {
        std::string PublicKey;
        std::string Signature;
        std::string Salt;
        std::string Timestamp;
    };

    /// Calls back with whether it worked and, if not, why.
    virtual void Authenticate(const Callback<bool, const std::string&>& onComplete) {
        onComplete(false, "not available");
    }
    /// A code that the backend can redeem once; empty if there is none. The completion may run on any thread.
    virtual void GetAnotherServerAuthCode(std::function<void(std::string)> onComplete) { onComplete({}); }
    /// Whether this service is of the kind that signs identities.
    virtual bool SignsIdentities() const { return false; }
    virtual Identity SignedIdentity() const { return {}; }
    virtual void SignOut() {}

    virtual bool IsAuthenticated() const { return false; }
    virtual std::string UserId() const { return {}; }
    virtual std::string UserName() const { return {}; }
};

} // namespace Stonefray
