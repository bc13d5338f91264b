#pragma once

#include "engine/core/Event.h"
#include "engine/core/TypeInfo.h"

namespace Stonefray {

/// A setting that lists calls to make, written in content as one of these or a list of them:
///
///     ChestPopup.UI_Open                  the nearest component of that type
///     Lid#Animator.SetTrigger(open)       the one on a named object, with a constant
///     Glow#GameObject.SetActive           without a constant, the event's own value is passed on
class AuthoredEvent {
public:
    /// Code subscribes here; it is called after the authored calls.
    Event<const Variant&> Listeners;

    void operator()(const Variant& value = {}) const;
    bool IsEmpty() const { return m_Calls.empty() && !Listeners.HasSubscribers(); }
    /// Whether content makes a call to a handler of that name.
    bool Calls(std::string_view handler) const;

    void ReadContent(const ContentNode& node, ContentLoader& loader);
    void CopyFrom(const AuthoredEvent& original, Cloner& cloner);

private:
    struct Call {
        Ref<Object> target;
        const Handler* handler;
        std::optional<Variant> constant;
    };

    static Call ReadCall(const ContentNode& node, ContentLoader& loader);

    std::vector<Call> m_Calls;
};

} // namespace Stonefray
