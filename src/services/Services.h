#pragma once

namespace Stonefray {

void RegisterServiceTypes();

/// Starts analytics, which upload to the game's own server, and the local record of calls to outside services.
/// Call it once the engine runs and before the first scene.
void StartServices();

} // namespace Stonefray
