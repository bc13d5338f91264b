/*
 * Sends the player's chest requests and takes in the chest sections of replies. Each request hands
 * its callback to Apply, while the two handlers write what a section says into the PlayerUpdate
 * they are given.
 */
#include "backend/wrappers/Chests.h"

#include "backend/core/GameRequest.h"
#include "backend/core/PlayerUpdate.h"
#include "data/profile/StonefrayUser.h"

namespace Stonefray::BackendWrapper::Chests {

using namespace BackendData;

void BeginUnlockingSlotChest(int slotIndex, Callback<> onComplete) {
    GameRequest("BeginSlotChestUnlock", {{"SlotIndex", slotIndex}})
        .Log("BeginUnlockingSlotChest")
        .Named("BeginUnlockingSlotChest")
        .Apply(onComplete);
}

void OpenSlotChest(int slotIndex, RewardCallback onComplete) {
    GameRequest("OpenSlotChest", {{"SlotIndex", slotIndex}}).Log("OpenSlotChest").Apply(onComplete);
}

void OpenRewardChest(RewardCallback onComplete) {
    GameRequest("OpenRewardChest").Log("OpenRewardChest").Apply(onComplete);
}

void OpenQuestChest(RewardCallback onComplete, Callback<> onRefused) {
    GameRequest("OpenQuestChest")
        .Log("OpenQuestChest")
        .OnSoftError(std::move(onRefused))
        .Apply([=](const Json&, const PlayerRewardUpdate& reward) {
            // The event goes out before the caller receives its reward, and only if there is a
            // callback.
            if (onComplete)
                OnOpenedQuestChest();
            onComplete(reward);
        });
}

void OpenInventoryChest(int chestId, RewardCallback onComplete) {
    GameRequest("OpenInventoryChest", {{"ChestId", chestId}}).Log("OpenInventoryChest").Apply(onComplete);
}

// The user's chests change at once, but the change notice is queued in the update instead of being
// raised here.
void HandlePlayerChests(const Json& section, PlayerUpdate& update) {
    update.User.OnUserChestsUpdated(section);
    update.Callbacks.push_back(&StonefrayUser::InvokeChestsChanged);
}

// Only notes which chest the reward came from; the user is not touched.
void HandleChestReward(const Json& section, PlayerUpdate& update) {
    update.Reward.m_ChestId = ValueAt<int>(section, "chest_id");
}

} // namespace Stonefray::BackendWrapper::Chests
