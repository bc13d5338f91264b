#pragma once

namespace Stonefray {

void RegisterUIEffectTypes();

} // namespace Stonefray
