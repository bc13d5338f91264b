#pragma once

namespace Stonefray {

void RegisterNetTypes();

} // namespace Stonefray
