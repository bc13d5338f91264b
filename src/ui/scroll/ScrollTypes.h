#pragma once

namespace Stonefray {

void RegisterScrollTypes();

} // namespace Stonefray
