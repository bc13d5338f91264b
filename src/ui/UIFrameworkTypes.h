#pragma once

namespace Stonefray {

/// Bindings, screens and the widgets that the kit is made of.
void RegisterUIFrameworkTypes();

} // namespace Stonefray
