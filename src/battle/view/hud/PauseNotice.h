#pragma once

#include "engine/core/GameObject.h"

namespace Stonefray {

/// Says over the board that the match is paused, and how to go on: the Pause key, or a tap on the notice, which covers
/// the screen. A paused game draws its last picture and steps nothing, so the notice is laid out at once rather than in
/// a later frame, arrives without an animation, and is tapped through the engine rather than as a button. A match
/// against the computer waits for the player; one against a person waits only as long as the server keeps an absent
/// side's seat, and the notice says so.
class PauseNotice : public Component {
public:
    void OnApplicationPause(bool paused) override;
    void OnDisable() override;

private:
    Ref<GameObject> m_Notice;
    /// Shown against the computer, and against a person.
    Ref<GameObject> m_WaitsText, m_OpponentWaitsText;

    DESCRIBE(PauseNotice, Component, m_Notice, m_WaitsText, m_OpponentWaitsText);
};

} // namespace Stonefray
