#pragma once

namespace Stonefray {

/// The console, the debug menu and the network overlay.
void RegisterDevToolTypes();

} // namespace Stonefray
