/*
 * Decodes a file of pictures and plays it into a texture. Play reads the file if it is not loaded
 * yet; the next Update shows the first frame and raises PrepareCompleted, and the ones after it
 * advance the frame by the time passed. Show writes to the texture only when the texture or the
 * frame differs from what m_Shown remembers, so whatever restarts the video clears that too.
 */
#include "services/FrameVideo.h"

#include "engine/core/Files.h"
#include "engine/core/JsonLimits.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Stonefray {
namespace {

/// Some seconds of a small picture; the file comes from a server.
constexpr std::int64_t MaxPixels = 16 << 20;
constexpr JsonLimits ManifestLimits{.bytes = 16 << 10, .depth = 3, .keys = 8, .values = FrameVideo::MaxFrames + 8};

} // namespace

std::optional<FrameVideo> FrameVideo::Decode(std::string_view bytes) {
    const size_t signatureEnd = bytes.find('\n');
    if (signatureEnd == bytes.npos || bytes.substr(0, signatureEnd) != Signature)
        return std::nullopt;
    bytes.remove_prefix(signatureEnd + 1);
    const size_t manifestEnd = bytes.find('\n');
    if (manifestEnd == bytes.npos)
        return std::nullopt;
    Json manifest;
    try {
        manifest = ReadJson(bytes.substr(0, manifestEnd), ManifestLimits);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    bytes.remove_prefix(manifestEnd + 1);
    // A missing key reads as null here and fails the type test like a wrong value.
    if (!manifest.is_object() || !manifest["fps"].is_number() || !manifest["loop"].is_number_integer() ||
        !manifest["frames"].is_array())
        return std::nullopt;

    FrameVideo video{.fps = manifest["fps"].get<float>(), .loop = manifest["loop"].get<int>()};
    const Json& lengths = manifest["frames"];
    // The lower bound on fps keeps the division in Update sound, and the negated form refuses a
    // NaN too. The loop frame must exist: ten frames allow 0 to 9.
    if (!(video.fps >= 1 && video.fps <= 60) || lengths.empty() || std::ssize(lengths) > MaxFrames || video.loop < 0 ||
        video.loop >= std::ssize(lengths))
        return std::nullopt;
    std::int64_t pixels = 0;
    for (const Json& length : lengths) {
        // Compared with the bytes still left, before the slice is taken. With 100 bytes and the
        // lengths 60 and 50, the second is refused, as only 40 remain.
        if (!length.is_number_unsigned() || length.get<std::uint64_t>() > bytes.size())
            return std::nullopt;
        const size_t size = length.get<size_t>();
        std::optional<Bitmap> frame = Bitmap::Decode(bytes.substr(0, size));
        bytes.remove_prefix(size);
        if (!frame || (!video.frames.empty() && frame->size != video.frames.front().size))
            return std::nullopt;
        pixels += std::int64_t{frame->size.x} * frame->size.y;
        // The sum runs over all frames. At 256 by 256 each has 65536 pixels, so 256 frames just
        // reach the limit and one more is refused.
        if (pixels > MaxPixels)
            return std::nullopt;
        video.frames.push_back(std::move(*frame));
    }
    // The lengths must use up the file exactly.
    if (!bytes.empty())
        return std::nullopt;
    return video;
}

void VideoPlayer::SetUrl(std::string url) {
    if (url != m_Url)
        Stop();
    m_Url = std::move(url);
}

void VideoPlayer::SetTargetTexture(Texture* texture) {
    m_Target = texture;
    // A new texture gets the current frame at once instead of at the next Update.
    if (m_Prepared)
        Show();
}

void VideoPlayer::Play() {
    if (m_Playing)
        return;
    // A video that is already decoded is kept through Pause and Stop. After a failed load m_Video
    // is empty, so the next Play reads the file again.
    if (m_LoadedUrl != m_Url || !m_Video) {
        m_Prepared = false;
        m_Shown = {};
        m_Video.reset();
        m_LoadedUrl = m_Url;
        const std::optional<std::string> bytes = Files::Read(m_Url);
        m_Video = bytes ? FrameVideo::Decode(*bytes) : std::nullopt;
        if (!m_Video) {
            Log::Warning("The video {} cannot be played", m_Url);
            return;
        }
    }
    m_Playing = true;
}

void VideoPlayer::Stop() {
    m_Shown = {};
    m_Playing = false;
    m_Prepared = false;
    m_Frame = 0;
    m_Time = 0;
}

void VideoPlayer::Update() {
    if (!m_Playing || !m_Video)
        return;
    // This update adds no time, so the first frame gets its full length.
    if (!m_Prepared) {
        m_Prepared = true;
        m_Frame = 0;
        m_Time = 0;
        Show();
        PrepareCompleted();
        return;
    }
    m_Time += Time::Delta();
    const float frameTime = 1 / m_Video->fps;
    // A long update may pass several frames: at 10 fps, 0.25 seconds advance two frames and leave
    // 0.05 for the next update.
    while (m_Playing && m_Prepared && m_Time >= frameTime) {
        m_Time -= frameTime;
        if (m_Frame + 1 < std::ssize(m_Video->frames)) {
            ++m_Frame;
            continue;
        }
        if (m_Looping) {
            m_Frame = m_Video->loop;
        } else {
            m_Playing = false;
        }
        // A handler may stop the video, or play another.
        LoopPointReached();
    }
    Show();
}

void VideoPlayer::Show() {
    if (!m_Target || !m_Video || m_Frame >= std::ssize(m_Video->frames))
        return;
    // The texture is copied to the graphics device whenever it is written.
    const std::pair shown{m_Target->InstanceId(), m_Frame};
    // Stores the new pair and compares the old one in a single step.
    if (std::exchange(m_Shown, shown) != shown)
        m_Target->Write({0, 0}, m_Video->frames[m_Frame].Resized(m_Target->Size()));
}

} // namespace Stonefray
