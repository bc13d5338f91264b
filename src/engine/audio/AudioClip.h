#pragma once

#include "engine/audio/AudioOutput.h"
#include "engine/core/Asset.h"

#include <filesystem>
#include <future>

namespace Stonefray {

/// An Ogg Vorbis file under content/sounds. It is decoded only when it is first to be heard.
class AudioClip : public Asset {
public:
    /// None if there is no such file; throws if it is damaged.
    static std::unique_ptr<Asset> Load(std::string_view path);

    explicit AudioClip(std::filesystem::path file);

    /// In seconds.
    float Length() const { return m_Length; }
    /// Throws if the file is damaged.
    AudioSamples Decode() const;
    /// Needs an open device. None while a long clip is still being decoded in the background, or if that failed.
    std::shared_ptr<const AudioBuffer> Buffer();

private:
    std::filesystem::path m_File;
    float m_Length = 0;
    std::shared_ptr<const AudioBuffer> m_Buffer;
    bool m_Damaged = false;
    std::future<AudioSamples> m_Decoding;

    DESCRIBE(AudioClip, Asset);
};

} // namespace Stonefray
