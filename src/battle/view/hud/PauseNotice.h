#pragma once

#include "engine/core/GameObject.h"

namespace Stonefray {

/// Says over the board that the match is paused, and how to go on: the Pause key, or a tap on the notice, which covers
/// the screen. A paused game draws its last picture and steps nothing, so the notice is laid out at once rather than in
/// a later frame, arrives without an animation, and is tapped through the engine rather than as a button.
class PauseNotice : public Component {
public:
    void OnApplicationPause(bool paused) override;
    void OnDisable() override;

private:
    Ref<GameObject> m_Notice;

    DESCRIBE(PauseNotice, Component, m_Notice);
};

} // namespace Stonefray
