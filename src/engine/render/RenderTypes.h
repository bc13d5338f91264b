#pragma once

namespace Stonefray {

/// Also joins input to the engine's frame, and teaches Resources to read sprites.
void RegisterRenderTypes();

} // namespace Stonefray
