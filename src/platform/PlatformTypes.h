#pragma once

namespace Stonefray {

void RegisterPlatformTypes();

} // namespace Stonefray
