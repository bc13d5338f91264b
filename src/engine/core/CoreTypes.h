#pragma once

namespace Stonefray {

/// Registers the types that every scene is made of, which a process that draws nothing needs too.
void RegisterCoreTypes();

} // namespace Stonefray
