#pragma once

#include "engine/animation/AnimationStates.h"

namespace Stonefray {

/// The properties that one Animator writes, and what it last wrote to each.
class AnimationPose {
public:
    /// A property that cannot be found is logged and left out.
    AnimationPose(GameObject& root, const AnimationGraph& graph);

    /// Logs every key that does not fit its property.
    void Check(const AnimationState& state) const;
    /// Notes the present pose as the one to fade from.
    void Begin(const AnimationState& state);
    /// At a weight of 0 the pose is the one that Begin found.
    void Show(const AnimationState& state, float time, float weight);

private:
    enum class Role { AtRest, Kept, Returning, Blended, Stepped };

    struct Channel {
        std::optional<AnimatedProperty> property;
        AnimatedProperty::Axes axes;
        Role role = Role::AtRest;
        Vector4 from{0}, wanted{0}, written{0};
        const AnimationTrack::Key* writtenKey = nullptr;
    };

    static void Sample(Channel& channel, const AnimationTrack& track, float time);
    void Write(Channel& channel, float weight) const;

    std::vector<Channel> m_Channels;
    /// Unchanged values are not written again, except as a state begins: code may have changed them meanwhile.
    bool m_JustBegun = false;
};

} // namespace Stonefray
