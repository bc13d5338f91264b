#pragma once

#include "backend/core/Replies.h"

namespace Stonefray::BackendWrapper::Chests {

inline thread_local Event<> OnOpenedQuestChest;

void BeginUnlockingSlotChest(int slotIndex, Callback<> onComplete);
/// For a chest that is not ready, this pays the gems that skip the wait.
void OpenSlotChest(int slotIndex, RewardCallback onComplete);
void OpenRewardChest(RewardCallback onComplete);
/// A refusal (too few quest points) shows the server's message and then calls `onRefused`.
void OpenQuestChest(RewardCallback onComplete, Callback<> onRefused = {});
void OpenInventoryChest(int chestId, RewardCallback onComplete);

void HandlePlayerChests(const Json& section, PlayerUpdate& update);
void HandleChestReward(const Json& section, PlayerUpdate& update);

} // namespace Stonefray::BackendWrapper::Chests
