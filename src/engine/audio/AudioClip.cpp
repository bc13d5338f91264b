/*
 * Reads Ogg Vorbis files and turns them into device buffers on demand. Making a clip opens its
 * file just long enough to learn the length, and a decode opens it afresh. Buffer() keeps its
 * decode's future between calls, so a caller polls it until a buffer appears. That buffer serves
 * until its device closes; the next call then decodes again.
 */
#include "engine/audio/AudioClip.h"

#include "engine/core/Content.h"
#include "engine/core/Log.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <bit>

namespace Stonefray {
namespace {

/// A clip longer than this would take most of a frame to decode.
constexpr float BackgroundSeconds = 5;

class VorbisFile {
public:
    explicit VorbisFile(const std::filesystem::path& path) : m_Path(path) {
        if (ov_fopen(path.c_str(), &m_File) != 0)
            Fail();
    }
    VorbisFile(const VorbisFile&) = delete;
    VorbisFile& operator=(const VorbisFile&) = delete;
    ~VorbisFile() { ov_clear(&m_File); }

    float Length() { return static_cast<float>(ov_time_total(&m_File, -1)); }

    AudioSamples Decode() {
        const vorbis_info& info = *ov_info(&m_File, -1);
        if (info.channels > 2)
            Fail();
        AudioSamples samples{info.channels, static_cast<int>(info.rate)};
        samples.data.reserve(static_cast<size_t>(ov_pcm_total(&m_File, -1) * info.channels));
        std::array<std::int16_t, 2048> block;
        // Yields at most one block of signed 16-bit samples and returns its size in bytes, or 0 at
        // the end: 4096 bytes are 2048 samples.
        while (const long bytes = ov_read(&m_File, reinterpret_cast<char*>(block.data()), sizeof block,
                                          std::endian::native == std::endian::big, 2, 1, nullptr)) {
            if (bytes < 0)
                Fail();
            samples.data.insert(samples.data.end(), block.begin(), block.begin() + bytes / 2);
        }
        return samples;
    }

private:
    [[noreturn]] void Fail() const {
        throw std::runtime_error(fmt::format("{} is not an intact mono or stereo Ogg Vorbis file", m_Path.string()));
    }

    std::filesystem::path m_Path;
    OggVorbis_File m_File{};
};

} // namespace

std::unique_ptr<Asset> AudioClip::Load(std::string_view path) {
    const auto file = Content::FindFile("sounds", path, ".ogg");
    return file ? std::make_unique<AudioClip>(*file) : nullptr;
}

// m_File is declared before m_Length, so it is already set when the length is read from it.
AudioClip::AudioClip(std::filesystem::path file) : m_File(std::move(file)), m_Length(VorbisFile(m_File).Length()) {}

AudioSamples AudioClip::Decode() const {
    return VorbisFile(m_File).Decode();
}

std::shared_ptr<const AudioBuffer> AudioClip::Buffer() {
    if (m_Damaged || (m_Buffer && m_Buffer->IsValid()))
        return m_Buffer;
    m_Buffer.reset();
    if (!m_Decoding.valid()) {
        const bool background = m_Length > BackgroundSeconds && !AudioOutput::IsLoopback();
        // A deferred decode runs inside get() below, so a short clip is ready within this same
        // call. A background one uses m_File through `this`; m_Decoding is declared last and so
        // destroyed first, which waits for the thread while m_File still exists.
        m_Decoding = std::async(background ? std::launch::async : std::launch::deferred, [this] { return Decode(); });
    }
    // Taking the result empties the future, which lets a later device start a new decode. A
    // failure sets m_Damaged, and the clip is not tried again.
    if (m_Decoding.wait_for(std::chrono::seconds(0)) != std::future_status::timeout)
        m_Damaged = !Guarded([&] { m_Buffer = std::make_shared<AudioBuffer>(m_Decoding.get()); });
    return m_Buffer;
}

} // namespace Stonefray
