#include "battle/view/arena/ArenaScenery.h"

#include "battle/sim/GameManager.h"
#include "net/MatchInstance.h"

namespace Stonefray {

void ArenaScenery::Start() {
    const MatchInstance* match = GameManager::Instance()->Match().get();
    if (!match || m_Arenas.empty())
        return;
    const auto listed = std::ranges::find(m_Arenas, match->EquippedArenaId, &Arena::ItemId);
    Instantiate((listed != m_Arenas.end() ? *listed : m_Arenas.front()).Template.Get(), &Owner());
}

} // namespace Stonefray
