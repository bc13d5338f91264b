#pragma once

namespace Stonefray {

void RegisterUnitTypes();

} // namespace Stonefray
