#pragma once

#include "backend/core/Replies.h"

/// Daily quests and the season's challenges.
namespace Stonefray::BackendWrapper::Quests {

/// Raised with the quest's slot once the backend has paid out its reward.
inline thread_local Event<int> OnClaimedQuestReward;

/// A refusal calls `onRefused` after the player has been told.
void ClaimQuestReward(int questSlot, RewardCallback onComplete, Callback<> onRefused = {});
void SkipQuest(int questSlot, Callback<> onComplete);
/// For developers.
void SendTestEvent(Callback<> onComplete);

void HandleQuestsUpdated(const Json& section, PlayerUpdate& update);
void HandleSeasonPassPendingRewards(const Json& section, PlayerUpdate& update);
void HandleSeasonPassCompletedChallenges(const Json& section, PlayerUpdate& update);

} // namespace Stonefray::BackendWrapper::Quests
