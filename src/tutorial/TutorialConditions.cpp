#include "tutorial/TutorialConditions.h"

#include "battle/sim/GameManager.h"
#include "net/MatchInstance.h"
#include "tutorial/TutorialManager.h"

#include <algorithm>

namespace Stonefray {

bool TutorialCompleteCondition::IsSatisfiedRaw() const {
    const TutorialManager* manager = TutorialManager::Instance();
    return std::ranges::all_of(PriorTutorials,
                               [&](const std::string& id) { return manager && manager->IsComplete(id); });
}

bool TutorialTrackCondition::IsSatisfiedRaw() const {
    const TutorialManager* manager = TutorialManager::Instance();
    return manager && manager->IsTrackEnabled(Tracks);
}

bool GameModeCondition::IsSatisfiedRaw() const {
    Ref<GameManager> conductor = GameManager::Instance();
    if (!conductor || !conductor->Match() || !conductor->Match()->Details)
        return Negate;
    return conductor->Match()->Details->m_data.m_gameMode == EnumName(GameMode);
}

} // namespace Stonefray
