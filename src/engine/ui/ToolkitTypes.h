#pragma once

namespace Stonefray {

/// Also joins the toolkit's input and layout to the frame.
void RegisterToolkitTypes();

} // namespace Stonefray
