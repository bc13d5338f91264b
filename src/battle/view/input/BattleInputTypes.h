#pragma once

namespace Stonefray {

void RegisterBattleInputTypes();

} // namespace Stonefray
