#pragma once

namespace Stonefray {

void RegisterDataTypes();

} // namespace Stonefray
