#pragma once

namespace Stonefray {

/// Also joins the toolkit's input, layout and drawing to the frame.
void RegisterToolkitTypes();

} // namespace Stonefray
