#pragma once

// The battle is heard and seen, but it never knows how. Content gives its components cues (a unit's death sound, a
// block's landing thud), and they start them where and when the battle says. What a cue is, is for the layer that
// implements it: the battle neither waits for it nor reads anything back, so a match comes out the same whether a
// cue sounds, is muted, or is never loaded at all.

#include "engine/core/Asset.h"
#include "engine/core/Math.h"

#include <memory>

namespace Stonefray {

/// One start of a cue, kept only by whoever must stop it: a loop, or a sound that ends with its object.
class CuePlay {
public:
    virtual ~CuePlay() = default;
    virtual void Stop() = 0;
};

/// Empty if nothing started.
using CueHandle = std::shared_ptr<CuePlay>;

/// Something for the player to hear, named in content. The audio layer's sounds are cues.
class Cue : public Asset {
public:
    /// At a place in the world.
    virtual CueHandle Start(Vector3 position) = 0;

    DESCRIBE(Cue, Asset);
};

/// Starts a cue if there is one; during a simulated frame, once it is over (LookQueue.h).
CueHandle PlayCue(Cue* cue, Vector3 position = {});

/// Stops a cue's play if it is still kept, and forgets it.
inline void StopCue(CueHandle& play) {
    if (const CueHandle stopping = std::exchange(play, nullptr))
        stopping->Stop();
}

} // namespace Stonefray
