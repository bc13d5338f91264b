#include "ui/widgets/AnimCallback.h"

namespace Stonefray {

AnimCallback::Registration AnimCallback::RegisterCallback(std::string name, bool fireOnce, Callback<> callback) {
    m_callbacks.push_back({++m_lastRegistration, std::move(name), fireOnce, std::move(callback)});
    return m_lastRegistration;
}

void AnimCallback::UnregisterCalback(std::string_view name, Registration registration) {
    std::erase_if(m_callbacks, [&](const Registered& entry) { return entry.id == registration && entry.name == name; });
}

void AnimCallback::TriggerCallbacks(const std::string& name) {
    for (const Registered& entry : std::vector(m_callbacks)) {
        if (entry.name != name)
            continue;
        if (entry.fireOnce)
            UnregisterCalback(name, entry.id);
        entry.callback();
    }
    for (const AnimEvent& event : AnimationEvents)
        if (event.CallbackName == name)
            event.Callback();
}

void AnimationEvent::Update() {
    if (m_Fire && !std::exchange(m_Used, true))
        m_OnFired();
}

} // namespace Stonefray
