#pragma once

namespace Stonefray {

/// Registers every type that content can name, the engine's included. Call it before an engine starts.
void RegisterGameTypes();

} // namespace Stonefray
