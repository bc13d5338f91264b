#pragma once

namespace Stonefray {

void RegisterTutorialTypes();

} // namespace Stonefray
