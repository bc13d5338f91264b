#pragma once

// Components that read one value of the remote configuration, once, when they wake.

#include "backend/startup/RemoteConfigManager.h"

namespace Stonefray {

/// Shows an object only if a remote switch is on, or only if it is off.
class EnableWithRemoteConfig : public Component {
public:
    void Awake() override;

private:
    RemoteConfigManager::Value UseValue{};
    bool WithEnabled = false;
    /// Its own object unless set.
    Ref<GameObject> Target;

    DESCRIBE(EnableWithRemoteConfig, Component, UseValue, WithEnabled, Target);
};

/// Writes a term into the label at or below it, with a remote value as its {0}.
class FormatWithRemoteConfigValue : public Component {
public:
    void Awake() override;
    void Validate(Lint& lint) const override;

private:
    RemoteConfigManager::Value Value{};
    std::string FormatString;

    DESCRIBE(FormatWithRemoteConfigValue, Component, Value, FormatString);
};

} // namespace Stonefray
