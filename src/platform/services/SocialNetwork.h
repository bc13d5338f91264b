#pragma once

#include "platform/services/OutsideService.h"

namespace Stonefray {

/// App events and sign-in of the social network. Nobody can sign in on a desktop.
class SocialNetwork : public OutsideService<SocialNetwork> {
public:
    virtual void Init(const Callback<>& onComplete);
    bool IsInitialised() const { return m_IsInitialised; }
    virtual void ActivateApp();
    virtual void LogAppEvent(std::string_view name, const EventParameters& parameters);

    /// Calls back whether or not the player signed in.
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions, const Callback<>& onComplete);
    /// None unless the player is signed in.
    virtual std::optional<std::string> AccessToken() const { return {}; }

protected:
    bool m_IsInitialised = false;
};

} // namespace Stonefray
