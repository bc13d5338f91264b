/*
 * Finds the match's arena by its id and instantiates that template beneath this object; without a
 * setup or any arenas, it makes nothing.
 */
#include "battle/view/arena/ArenaScenery.h"

#include "battle/sim/BattleSetup.h"
#include "battle/sim/GameManager.h"

namespace Stonefray {

void ArenaScenery::Start() {
    const BattleSetup* setup = GameManager::Instance()->Setup();
    if (!setup || m_Arenas.empty())
        return;
    const auto listed = std::ranges::find(m_Arenas, setup->ArenaId, &Arena::ItemId);
    Instantiate((listed != m_Arenas.end() ? *listed : m_Arenas.front()).Template.Get(), &Owner());
}

} // namespace Stonefray
