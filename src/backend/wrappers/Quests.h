#pragma once

#include "backend/core/Replies.h"

/// Daily quests and the season's challenges.
namespace Stonefray::BackendWrapper::Quests {

/// Raised with the quest's slot once the backend has paid out its reward.
inline thread_local Event<int> OnClaimedQuestReward;

void ClaimQuestReward(int questSlot, RewardCallback onComplete);
void SkipQuest(int questSlot, Callback<> onComplete);
/// For developers.
void SendTestEvent(Callback<> onComplete);

void HandleQuestsUpdated(const Json& section, PlayerUpdate& update);
void HandleSeasonPassPendingRewards(const Json& section, PlayerUpdate& update);
void HandleSeasonPassCompletedChallenges(const Json& section, PlayerUpdate& update);

} // namespace Stonefray::BackendWrapper::Quests
