#pragma once

// A timeline track whose clips send a message to every listener in the scenes:
//
//     - {type: ScriptEventTrack, Clips: [{Start: 1.5, Template: OnChestLanded}]}

#include "engine/animation/Timeline.h"

namespace Stonefray {

/// Its object and all beneath it hear script events.
class ScriptEventListener : public Component {
    DESCRIBE(ScriptEventListener, Component);
};

/// Sends its message once for each run of the timeline.
class ScriptEventPlayable : public PlayableBehaviour {
public:
    void ProcessFrame() override;
    void OnBehaviourPlay() override { m_isPaused = false; }
    void OnBehaviourPause() override { m_isPaused = true; }
    void OnGraphStop() override { m_HasFired = m_HasFired && m_isPaused; }

    std::string m_EventName;

private:
    bool m_HasFired = false;
    bool m_isPaused = false;

    DESCRIBE_RECORD(ScriptEventPlayable, m_EventName);
};

class ScriptEventPlayableAsset : public PlayableAsset {
public:
    std::unique_ptr<PlayableBehaviour> CreatePlayable() const override {
        return std::make_unique<ScriptEventPlayable>(m_Template);
    }
    void Validate(Lint& lint) const override;

private:
    ScriptEventPlayable m_Template;

    DESCRIBE(ScriptEventPlayableAsset, PlayableAsset, m_Template);
};

class ScriptEventTrack : public TrackOf<ScriptEventPlayableAsset> {
    DESCRIBE(ScriptEventTrack, TimelineTrack, m_Clips);
};

} // namespace Stonefray
