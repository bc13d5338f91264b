#pragma once

#include "backend/core/Replies.h"

/// Daily quests and the season's challenges.
namespace Stonefray::BackendWrapper::Quests {

/// Raised with the quest's slot once the backend has paid out its reward.
inline thread_local Event<int> OnClaimedQuestReward;

/// Raised when the season's pending rewards hold a cosmetic that the player has not seen yet.
inline thread_local Event<> OnUnseenCosmetics;

/// A refusal calls `onRefused` after the player has been told.
void ClaimQuestReward(int questSlot, RewardCallback onComplete, Callback<> onRefused = {});
void SkipQuest(int questSlot, Callback<> onComplete);
/// For developers.
void SendTestEvent(Callback<> onComplete);

void HandleQuestsUpdated(const Json& section, PlayerUpdate& update);
void HandleSeasonPassPendingRewards(const Json& section, PlayerUpdate& update);
void HandleSeasonPassCompletedChallenges(const Json& section, PlayerUpdate& update);

} // namespace Stonefray::BackendWrapper::Quests
