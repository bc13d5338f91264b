#pragma once

namespace Stonefray {

void RegisterBackendTypes();

} // namespace Stonefray
