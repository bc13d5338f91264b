#include "battle/ai/AITypes.h"

#include "battle/ai/PlayerAI.h"
#include "engine/core/Types.h"

namespace Stonefray {

void RegisterAITypes() {
    RegisterTypes<PlayerAI>();
}

} // namespace Stonefray
