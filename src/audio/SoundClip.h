#pragma once

#include "audio/ISound.h"

namespace Stonefray {

/// One recording. Played directly it ignores the forced mutes, which only cues respect.
class SoundClip : public ISound {
public:
    SoundHandle Play(IAudioSourceProvider* provider, Vector3 position) override;
    void PlayInternal(IAudioSourceProvider* provider, Vector3 position, SoundHandle& parentContext,
                      const SoundProperties* parentProperties, float delay) override;
    bool IsLoopOrContinuous() const override { return m_loop; }
    void Validate(Lint& lint) const override;

    AudioClip* Clip() const;

private:
    /// Without properties the source keeps those of its previous use.
    void SetupParametersForPlay(AudioSource& source, Vector3 position, const SoundProperties* properties) const;

    Ref<AudioClip> m_audioClip;
    bool m_loop = false;

    DESCRIBE(SoundClip, ISound, m_audioClip, m_loop);
};

} // namespace Stonefray
