#pragma once

// Our short videos: a sequence of pictures in one file. The first line names the format, the second is a manifest,
// {"fps": 12, "loop": 0, "frames": [bytes of each picture, ...]}, and the pictures follow it, PNG or JPEG, one after
// another. After the last frame a looping video goes on from frame "loop".

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/render/Texture.h"

#include <filesystem>

namespace Stonefray {

struct FrameVideo {
    static constexpr std::string_view Signature = "STONEFRAY-FRAMES 1";
    static constexpr int MaxFrames = 600;

    float fps = 12;
    int loop = 0;
    std::vector<Bitmap> frames;

    /// None unless every frame is a picture of the size of the first and the manifest adds up.
    static std::optional<FrameVideo> Decode(std::string_view bytes);
};

/// Plays a video file into a texture, on game time.
class VideoPlayer : public Component {
public:
    /// The video is read and ready to play: raised in the update after Play.
    Event<> PrepareCompleted;
    /// The last frame has been shown for its time.
    Event<> LoopPointReached;

    const std::string& Url() const { return m_Url; }
    /// A file's path; the video is read when it next plays.
    void SetUrl(std::string url);
    bool IsLooping() const { return m_Looping; }
    void SetLooping(bool looping) { m_Looping = looping; }
    Texture* TargetTexture() const { return m_Target; }
    void SetTargetTexture(Texture* texture);

    /// From the start, unless paused.
    void Play();
    void Pause() { m_Playing = false; }
    void Stop();
    bool IsPlaying() const { return m_Playing; }
    int Frame() const { return m_Frame; }

    void Update() override;

private:
    void Show();

    std::string m_Url;
    bool m_Looping = false;
    Ref<Texture> m_Target;

    std::optional<FrameVideo> m_Video;
    std::string m_LoadedUrl;
    bool m_Playing = false;
    bool m_Prepared = false;
    int m_Frame = 0;
    float m_Time = 0;
    /// The texture and the frame last written to it.
    std::pair<ObjectId, int> m_Shown{0, -1};

    DESCRIBE(VideoPlayer, Component, m_Url, m_Looping, Play, Pause, Stop);
};

} // namespace Stonefray
