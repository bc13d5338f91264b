#pragma once

namespace Stonefray {

void RegisterFoundationTypes();

} // namespace Stonefray
