#pragma once

namespace Stonefray {

/// Registers the engine's own components, assets and loaders.
void RegisterEngineTypes();

} // namespace Stonefray
