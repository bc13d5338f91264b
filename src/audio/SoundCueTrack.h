#pragma once

#include "audio/SoundCue.h"
#include "engine/animation/Timeline.h"

namespace Stonefray {

/// Plays its cue once each time the timeline enters its clip. A cue that would never end stays silent.
class SoundCuePlayable : public PlayableBehaviour {
public:
    void ProcessFrame() override;
    void OnBehaviourPause() override { Rearm(); }
    void OnGraphStop() override { Rearm(); }

private:
    void Rearm();

    Ref<SoundCue> m_SoundCue;
    bool m_Playing = false;

    DESCRIBE_RECORD(SoundCuePlayable, m_SoundCue);
};

class SoundCuePlayableAsset : public PlayableAsset {
public:
    std::unique_ptr<PlayableBehaviour> CreatePlayable() const override {
        return std::make_unique<SoundCuePlayable>(m_Template);
    }

private:
    SoundCuePlayable m_Template;

    DESCRIBE(SoundCuePlayableAsset, PlayableAsset, m_Template);
};

class SoundCueTrack : public TrackOf<SoundCuePlayableAsset> {
    DESCRIBE(SoundCueTrack, TimelineTrack, m_Clips);
};

} // namespace Stonefray
