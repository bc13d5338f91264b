#pragma once

// Bridges from authored animation to code.

#include "engine/core/AuthoredEvent.h"
#include "engine/core/GameObject.h"

namespace Stonefray {

/// Receives the named events of animation clips, and passes each on to whoever asked for that name.
class AnimCallback : public Component {
public:
    /// Names one registration.
    using Registration = int;

    struct AnimEvent {
        std::string CallbackName;
        AuthoredEvent Callback;

        DESCRIBE_RECORD(AnimEvent, CallbackName, Callback);
    };

    Registration RegisterCallback(std::string name, bool fireOnce, Callback<> callback);
    void UnregisterCalback(std::string_view name, Registration registration);
    /// Calls what code has registered, then what the content lists.
    void TriggerCallbacks(const std::string& name);

private:
    struct Registered {
        Registration id;
        std::string name;
        bool fireOnce;
        Callback<> callback;
    };

    std::vector<AnimEvent> AnimationEvents;

    std::vector<Registered> m_callbacks;
    Registration m_lastRegistration = 0;

    DESCRIBE(AnimCallback, Component, AnimationEvents, TriggerCallbacks);
};

/// Raises an event the first time, since it was enabled, that `Fire` is set: by an animation, or by content from the
/// start, which makes it fire once each time it is switched on.
class AnimationEvent : public Component {
public:
    void OnEnable() override { m_Used = false; }
    void Update() override;
    /// Code listens here.
    AuthoredEvent& OnFired() { return m_OnFired; }

private:
    AuthoredEvent m_OnFired;
    bool m_Fire = false;
    bool m_Used = false;

    DESCRIBE(AnimationEvent, Component, m_OnFired, m_Fire);
};

} // namespace Stonefray
