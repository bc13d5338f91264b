/*
 * Follows the battle's state and submits a tutorial begin and a tutorial complete event for each
 * early battle that qualifies. Both take their names from the count stored when the battle began,
 * which keeps the pair matched. The subscription is made once in Start, so a GameManager must
 * exist by then for anything to be reported.
 */
#include "services/analytics/GameAnalyticsManager.h"

#include "battle/sim/GameManager.h"
#include "data/profile/StonefrayUser.h"
#include "services/ITutorialRecord.h"
#include "services/analytics/events/TutorialEvents.h"

namespace Stonefray {

namespace {
constexpr char TutorialGameBaseId[] = "funnel_softlanding";
constexpr char MatchCountTutorialName[] = "post_tutorial_battle";
} // namespace

void GameAnalyticsManager::Start() {
    if (const Ref<GameManager> conductor = GameManager::Instance())
        conductor->OnGameStateChanged.Add(this, [this](GameManager::GameState state) {
            if (state == GameManager::GameState::GAME)
                OnBattleBegan();
            else if (state == GameManager::GameState::GAME_OVER)
                OnBattleEnded();
        });
}

void GameAnalyticsManager::OnBattleBegan() {
    // Kept, because the profile counts this battle too by the time that it ends.
    m_currentBattleCount = StonefrayUser::GetLocalUser().TotalGameCount();
    if (ShouldTrigger())
        Analytics::Events::tutorial_begin::Submit(StepName(TutorialGameBaseId), StepName(MatchCountTutorialName));
}

void GameAnalyticsManager::OnBattleEnded() {
    if (ShouldTrigger())
        Analytics::Events::tutorial_complete::Submit(StepName(TutorialGameBaseId), StepName(MatchCountTutorialName));
}

bool GameAnalyticsManager::ShouldTrigger() const {
    const ITutorialRecord* tutorials = ITutorialRecord::Current;
    // One finished tutorial from the list is enough. With the default limit of 10, counts 0 to 9
    // are reported and the eleventh battle is not.
    return tutorials && m_currentBattleCount < TrackedPostTutorialGames &&
           std::ranges::any_of(FinalTutorialName, [&](const std::string& name) { return tutorials->IsComplete(name); });
}

std::string GameAnalyticsManager::StepName(std::string_view stem) const {
    // Padded to two digits, so a count of 3 gives "funnel_softlanding_03".
    return fmt::format("{}_{:02}", stem, m_currentBattleCount);
}

} // namespace Stonefray
