#pragma once

namespace Stonefray {

void RegisterInputWidgetTypes();

} // namespace Stonefray
