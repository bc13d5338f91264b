#pragma once

#include "engine/core/GameObject.h"

namespace Stonefray {

/// Says over the board that the match is paused, and how to go on. A paused game draws its last picture and steps
/// nothing, so the notice is laid out at once rather than in a later frame, and arrives without an animation.
class PauseNotice : public Component {
public:
    void OnApplicationPause(bool paused) override;

private:
    Ref<GameObject> m_Notice;

    DESCRIBE(PauseNotice, Component, m_Notice);
};

} // namespace Stonefray
