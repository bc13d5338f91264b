#pragma once

namespace Stonefray {

void RegisterSimTypes();

} // namespace Stonefray
