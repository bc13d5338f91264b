#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

namespace Stonefray {

/// Lets Escape, which is the phone's back button, press the button that it is on: a popup's cross, a page's back
/// arrow, a question's "no". Of those that show, the one most recently shown and not covered by anything is pressed,
/// so one press closes only what is on top. A popup that must be answered has no such button, and Escape leaves it.
/// A press while a screen comes or goes is kept until it has settled.
class BackKey final : public Component {
public:
    /// Passed over while set, as is a tab that leads where the player already is.
    bool Asleep = false;

    /// Raised for a press that no button took, for a screen that has something to say about it.
    static inline thread_local Event<> OnUnanswered;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    /// Whether a touch at its centre would land on it, and no screen around it is on its way in or out.
    bool IsReachable() const;
    /// Clicks it as a tap would.
    void Press();

    DESCRIBE(BackKey, Component, Asleep);
};

} // namespace Stonefray
