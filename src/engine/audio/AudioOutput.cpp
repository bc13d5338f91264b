#include "engine/audio/AudioOutput.h"

#include "engine/core/Log.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <dlfcn.h>

#include <array>
#include <cmath>
#include <cstdlib>

namespace Stonefray {

namespace {

struct Device {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool loopback = false;
    /// Counts the closings: the names of buffers and voices mean nothing to the next device.
    int session = 0;
} g_Output;

/// Whether this thread's engine opened the device, which is the process's one. Engines on other threads, such as the
/// server's checks, never touch it: their end closes nothing.
thread_local bool t_OpenedHere = false;

void IgnoreSoundLibraryError(const char*, int, const char*, int, const char*, ...) {}

/// The sound libraries write their own complaints to the terminal, one for each device that a machine without sound
/// lacks. The one line that matters, that the game plays silently, goes to the game's log instead.
void QuietenSoundLibraries() {
    static const bool Done = [] {
        // Read when the first device is opened; a level that the user has set is kept.
        setenv("ALSOFT_LOGLEVEL", "0", 0);
        // The audio library loads the system's sound library itself; loaded first, it is the same one.
        if (void* library = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL)) {
            using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
            if (auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(library, "snd_lib_error_set_handler")))
                setHandler(&IgnoreSoundLibraryError);
        }
        return true;
    }();
    (void)Done;
}

bool Adopt(ALCdevice* device, const ALCint* attributes) {
    t_OpenedHere = true;
    g_Output.device = device;
    g_Output.context = device ? alcCreateContext(device, attributes) : nullptr;
    if (!g_Output.context || !alcMakeContextCurrent(g_Output.context)) {
        AudioOutput::Close();
        Log::Info("There is no sound device; playing silently.");
        return false;
    }
    alDistanceModel(AL_NONE);
    return true;
}

} // namespace

bool AudioOutput::Open() {
    Close();
    // Headphone filtering would colour sounds that are meant to be flat.
    constexpr std::array<ALCint, 3> Attributes{ALC_HRTF_SOFT, ALC_FALSE, 0};
    QuietenSoundLibraries();
    return Adopt(alcOpenDevice(nullptr), Attributes.data());
}

bool AudioOutput::OpenLoopback() {
    Close();
    constexpr std::array<ALCint, 7> Attributes{ALC_FORMAT_CHANNELS_SOFT,
                                               ALC_STEREO_SOFT,
                                               ALC_FORMAT_TYPE_SOFT,
                                               ALC_FLOAT_SOFT,
                                               ALC_FREQUENCY,
                                               LoopbackRate,
                                               0};
    g_Output.loopback = true;
    QuietenSoundLibraries();
    return Adopt(alcLoopbackOpenDeviceSOFT(nullptr), Attributes.data());
}

void AudioOutput::Close() {
    if (g_Output.context) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(g_Output.context);
    }
    if (g_Output.device)
        alcCloseDevice(g_Output.device);
    g_Output = {.session = g_Output.session + 1};
    t_OpenedHere = false;
}

void AudioOutput::CloseIfOpenedHere() {
    if (t_OpenedHere)
        Close();
}

bool AudioOutput::IsOpen() {
    return g_Output.context != nullptr;
}

bool AudioOutput::IsLoopback() {
    return g_Output.loopback;
}

void AudioOutput::SetPaused(bool paused) {
    if (!IsOpen() || IsLoopback())
        return;
    if (paused)
        alcDevicePauseSOFT(g_Output.device);
    else
        alcDeviceResumeSOFT(g_Output.device);
}

std::vector<float> AudioOutput::Render(int frames) {
    std::vector<float> samples(2 * static_cast<std::size_t>(frames));
    if (IsLoopback())
        alcRenderSamplesSOFT(g_Output.device, samples.data(), frames);
    return samples;
}

AudioBuffer::AudioBuffer(const AudioSamples& samples) : m_Session(g_Output.session) {
    alGenBuffers(1, &m_Name);
    alBufferData(m_Name, samples.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data.data(),
                 static_cast<ALsizei>(samples.data.size() * sizeof(std::int16_t)), samples.rate);
}

AudioBuffer::~AudioBuffer() {
    if (IsValid())
        alDeleteBuffers(1, &m_Name);
}

bool AudioBuffer::IsValid() const {
    return m_Session == g_Output.session;
}

AudioVoice::AudioVoice(std::shared_ptr<const AudioBuffer> buffer, const Mix& mix, float startSeconds)
    : m_Buffer(std::move(buffer)), m_Mix(mix) {
    alGenSources(1, &m_Name);
    if (!IsValid())
        return;
    alSourcei(m_Name, AL_BUFFER, static_cast<ALint>(m_Buffer->m_Name));
    alSourcei(m_Name, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcei(m_Name, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    alSourcef(m_Name, AL_SEC_OFFSET, startSeconds);
    ApplyMix();
    alSourcePlay(m_Name);
}

AudioVoice::~AudioVoice() {
    if (IsValid())
        alDeleteSources(1, &m_Name);
}

void AudioVoice::SetMix(const Mix& mix) {
    if (mix == m_Mix || !IsValid())
        return;
    m_Mix = mix;
    ApplyMix();
}

void AudioVoice::ApplyMix() const {
    alSourcef(m_Name, AL_GAIN, m_Mix.gain);
    alSourcef(m_Name, AL_PITCH, m_Mix.pitch);
    alSourcei(m_Name, AL_LOOPING, m_Mix.loop ? AL_TRUE : AL_FALSE);
    // Panning is a place on the half circle in front of the listener.
    alSource3f(m_Name, AL_POSITION, m_Mix.pan, 0, -std::sqrt(1 - m_Mix.pan * m_Mix.pan));
}

} // namespace Stonefray
