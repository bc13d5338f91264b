#pragma once

// A timeline plays clips that are laid out in time on tracks. What a clip does is up to the game, which adds a kind of
// track by deriving three classes: a PlayableBehaviour that acts, a PlayableAsset that holds its settings, and a
// TrackOf that asset.

#include "engine/core/Asset.h"
#include "engine/core/AuthoredEvent.h"
#include "engine/core/Component.h"

namespace Stonefray {

/// A clip at work. Each run of the timeline makes its own.
class PlayableBehaviour {
public:
    virtual ~PlayableBehaviour() = default;

    virtual void OnBehaviourPlay() {}
    /// Every frame of the clip, and at least once however short it is.
    virtual void ProcessFrame() {}
    /// The clip is over, or the timeline has paused or stopped in it.
    virtual void OnBehaviourPause() {}
    virtual void OnGraphStop() {}
};

class PlayableAsset : public Asset {
public:
    virtual std::unique_ptr<PlayableBehaviour> CreatePlayable() const = 0;

    float Start = 0;
    float Duration = 0;

    DESCRIBE(PlayableAsset, Asset, Start, Duration);
};

class TimelineTrack : public Asset {
public:
    virtual std::vector<const PlayableAsset*> Clips() const = 0;

    DESCRIBE(TimelineTrack, Asset);
};

/// A derived class describes itself as `DESCRIBE(MyTrack, TimelineTrack, m_Clips)`.
template <std::derived_from<PlayableAsset> Clip>
class TrackOf : public TimelineTrack {
public:
    std::vector<const PlayableAsset*> Clips() const override {
        std::vector<const PlayableAsset*> clips;
        for (const auto& clip : m_Clips)
            if (clip)
                clips.push_back(clip.get());
        return clips;
    }

protected:
    std::vector<std::unique_ptr<Clip>> m_Clips;
};

class Timeline : public Component {
public:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override { Stop(); }

    /// From the start, or from where it was paused.
    void Play();
    void Pause();
    void Stop();
    bool IsPlaying() const { return m_Playing; }

private:
    struct RunningClip {
        float start, end;
        std::shared_ptr<PlayableBehaviour> behaviour;
        bool active = false;
    };

    void ProcessClip(size_t index, float previousTime);

    std::vector<std::unique_ptr<TimelineTrack>> m_Tracks;
    bool m_PlayOnEnable = true;
    AuthoredEvent m_OnFinished;

    std::vector<RunningClip> m_Running;
    float m_Time = 0;
    bool m_Playing = false;

    DESCRIBE(Timeline, Component, m_Tracks, m_PlayOnEnable, m_OnFinished, Play, Pause, Stop);
};

} // namespace Stonefray
