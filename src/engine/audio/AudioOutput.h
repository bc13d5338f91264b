#pragma once

// The way out to the speakers. It only makes heard what the audio sources are doing: they keep their own time, so
// the game behaves the same with a device, without one and headless.

#include <cstdint>
#include <memory>
#include <vector>

namespace Stonefray {

struct AudioSamples {
    int channels = 1;
    int rate = 44100;
    /// Interleaved.
    std::vector<std::int16_t> data;
};

namespace AudioOutput {

constexpr int LoopbackRate = 44100;

/// Opens the system's sound device. Without one it says so and returns false, and the game stays silent.
bool Open();
/// Opens a device that mixes only when Render asks it to, so that a test can listen.
bool OpenLoopback();
void Close();
/// What an engine's end does: closes the device only if it was opened on this thread.
void CloseIfOpenedHere();
bool IsOpen();
bool IsLoopback();
void SetPaused(bool paused);
/// Mixes the loopback device's next frames: left and right, interleaved.
std::vector<float> Render(int frames);

} // namespace AudioOutput

/// Samples that the open device has taken a copy of.
class AudioBuffer {
public:
    explicit AudioBuffer(const AudioSamples& samples);
    AudioBuffer(const AudioBuffer&) = delete;
    AudioBuffer& operator=(const AudioBuffer&) = delete;
    ~AudioBuffer();

    /// False once its device has been closed.
    bool IsValid() const;

private:
    friend class AudioVoice;

    unsigned m_Name = 0;
    int m_Session;
};

/// One buffer being played, until this is destroyed. It does nothing once its device has been closed.
class AudioVoice {
public:
    struct Mix {
        float gain = 1;
        float pitch = 1;
        /// From -1 (left) to 1. Stereo samples keep their own.
        float pan = 0;
        bool loop = false;

        bool operator==(const Mix&) const = default;
    };

    AudioVoice(std::shared_ptr<const AudioBuffer> buffer, const Mix& mix, float startSeconds);
    AudioVoice(const AudioVoice&) = delete;
    AudioVoice& operator=(const AudioVoice&) = delete;
    ~AudioVoice();

    void SetMix(const Mix& mix);

private:
    bool IsValid() const { return m_Name != 0 && m_Buffer->IsValid(); }
    void ApplyMix() const;

    std::shared_ptr<const AudioBuffer> m_Buffer;
    Mix m_Mix;
    unsigned m_Name = 0;
};

} // namespace Stonefray
