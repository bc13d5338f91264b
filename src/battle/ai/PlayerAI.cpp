#include "battle/ai/PlayerAI.h"

#include "battle/sim/Player.h"

namespace Stonefray {

void PlayerAI::Attach(Player& toPlayer) {
    m_Player = &toPlayer;
}

} // namespace Stonefray
