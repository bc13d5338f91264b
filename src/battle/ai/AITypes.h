#pragma once

namespace Stonefray {

void RegisterAITypes();

} // namespace Stonefray
