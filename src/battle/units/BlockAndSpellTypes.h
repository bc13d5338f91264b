#pragma once

namespace Stonefray {

void RegisterBlockAndSpellTypes();

} // namespace Stonefray
