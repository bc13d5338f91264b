#pragma once

#include "engine/core/GameObject.h"

namespace Stonefray {

/// Passes on the events of a model's clips. They come in rendered frames, so only views may listen.
class CharacterAnimationCallbacks : public Component {
public:
    Event<> OnContactFrameCallback;
    Event<const std::string&> OnAnimationCompleteCallback;

    void OnContactFrame() { OnContactFrameCallback(); }
    void OnAnimationComplete(const std::string& animName) { OnAnimationCompleteCallback(animName); }

    DESCRIBE(CharacterAnimationCallbacks, Component, OnContactFrame, OnAnimationComplete);
};

} // namespace Stonefray
