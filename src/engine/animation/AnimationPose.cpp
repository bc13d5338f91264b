/*
 * Turns a state's tracks into property writes, blending from the pose last written when the state
 * began. Begin gives each channel a role and the two ends of its blend; Show samples the tracks
 * into those channels and then writes them by weight. Begin has to come before the first Show of a
 * state, since sampling and writing go by the roles that it sets.
 */
#include "engine/animation/AnimationPose.h"

#include "engine/animation/Curve.h"
#include "engine/core/Log.h"

namespace Stonefray {

AnimationPose::AnimationPose(GameObject& root, const AnimationGraph& graph) {
    m_Channels.reserve(graph.channels.size());
    for (const AnimationGraph::Channel& described : graph.channels) {
        // The entry stays even when the property cannot be bound, because a track's channel is an
        // index into this list.
        Channel& channel = m_Channels.emplace_back();
        channel.axes = described.axes;
        if (Guarded([&] { channel.property.emplace(root, described.path, described.source); }))
            channel.written = channel.property->Rest();
    }
}

void AnimationPose::Check(const AnimationState& state) const {
    for (const AnimationTrack& track : state.tracks)
        if (const auto& property = m_Channels[track.channel].property)
            for (const AnimationTrack::Key& key : track.keys)
                Guarded([&] { property->Check(key.source, track.axes); });
}

void AnimationPose::Begin(const AnimationState& state) {
    m_JustBegun = true;
    for (Channel& channel : m_Channels) {
        if (channel.role == Role::AtRest)
            continue;
        channel.role = state.keep ? Role::Kept : Role::Returning;
    }
    for (const AnimationTrack& track : state.tracks)
        if (Channel& channel = m_Channels[track.channel]; channel.property)
            channel.role = track.blendable && channel.property->IsBlendable() ? Role::Blended : Role::Stepped;
    for (Channel& channel : m_Channels) {
        channel.from = channel.written;
        // Axes that no track drives head for rest, or stay as last written when the state keeps
        // them.
        channel.wanted = state.keep || !channel.property ? channel.written : channel.property->Rest();
        channel.writtenKey = nullptr;
    }
}

void AnimationPose::Show(const AnimationState& state, float time, float weight) {
    for (const AnimationTrack& track : state.tracks)
        Sample(m_Channels[track.channel], track, time);
    for (Channel& channel : m_Channels)
        Write(channel, weight);
    m_JustBegun = false;
}

void AnimationPose::Sample(Channel& channel, const AnimationTrack& track, float time) {
    if (channel.role == Role::Blended) {
        const Vector4 value = EvaluateKeys(track.keys, time);
        for (int axis = 0; axis < 4; ++axis)
            if (track.axes[axis])
                channel.wanted[axis] = value[axis];
    } else if (channel.role == Role::Stepped) {
        const auto next = std::ranges::upper_bound(track.keys, time, {}, &AnimationTrack::Key::time);
        // Before the first key the first one applies; with keys at 0 and 0.5, a time of 0.3 picks
        // the key at 0. The compiler of the graph rejects a track without keys, so there is one to
        // point to.
        const AnimationTrack::Key* key = next == track.keys.begin() ? &*next : &*(next - 1);
        if (std::exchange(channel.writtenKey, key) != key)
            channel.property->WriteAuthored(key->source);
    }
}

void AnimationPose::Write(Channel& channel, float weight) const {
    // A value that cannot be blended goes back at once. AtRest then leaves the property alone
    // until a track takes it up again.
    if (channel.role == Role::Returning && (weight >= 1 || !channel.property->IsBlendable())) {
        channel.role = Role::AtRest;
        channel.written = channel.property->Rest();
        channel.property->WriteRest(channel.axes);
    } else if (channel.role == Role::Blended || channel.role == Role::Returning) {
        const Vector4 value = weight >= 1 ? channel.wanted : glm::mix(channel.from, channel.wanted, weight);
        if (std::exchange(channel.written, value) != value || m_JustBegun)
            channel.property->Write(value, channel.axes);
    }
}

} // namespace Stonefray
