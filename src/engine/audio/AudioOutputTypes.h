#pragma once

namespace Stonefray {

/// Also joins sound to the frame. Nothing is heard until AudioOutput::Open is called.
void RegisterAudioOutputTypes();

} // namespace Stonefray
