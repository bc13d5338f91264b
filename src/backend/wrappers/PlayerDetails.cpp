/*
 * Changes the player's name, avatar and preferences, claims rewards, and takes in the details and
 * arena sections of replies. The requests differ in how they report failure: some tell their
 * callback, others leave it to the request. The handlers write to the profile, put what was gained
 * into the update's reward and queue the change events.
 */
#include "backend/wrappers/PlayerDetails.h"

#include "backend/core/GameRequest.h"
#include "backend/core/PlayerUpdate.h"
#include "backend/wrappers/Guild.h"
#include "data/profile/StonefrayUser.h"
#include "engine/core/Text.h"
#include "services/HelpshiftManager.h"

namespace Stonefray::BackendWrapper::PlayerDetails {

using namespace BackendData;

// The name is trimmed before it is sent. Success passes an empty message; a failure passes the
// backend's own message, or the generic one if that is empty.
void UpdateUserDetails(const std::string& displayName, int newAvatarId, Callback<bool, const std::string&> onComplete) {
    const GameRequest request("UpdatePlayerDetails",
                              {{"DisplayName", Text::Trim(displayName)}, {"AvatarId", newAvatarId}});
    request.Send([=](const BackendResponse& response) {
        if (ApplyQuietly(response))
            return onComplete(true, "");
        const auto message = ValueAt<std::string>(response.Errors(), "message");
        onComplete(false, message.empty() ? GenericErrorMessage : message);
    });
}

// A stock request that sends the name as given, without trimming. The callback gets false on
// failure.
void ChangeDisplayName(const std::string& newDisplayName, Callback<bool> onComplete) {
    GameRequest::Stock("ChangeUserDetailsRequest", {{"displayName", newDisplayName}})
        .Log("Send ChangeDisplayName")
        .Limited()
        .Send([=](const BackendResponse& response) { onComplete(ApplyQuietly(response)); });
}

void ChangeAvatar(int newAvatarId, Callback<> onComplete) {
    GameRequest("ChangeAvatar", {{"AvatarId", newAvatarId}}).Log("Send ChangeAvatar").Limited().Apply(onComplete);
}

void SavePreferences(const Json& prefs, Callback<> onComplete) {
    GameRequest("SavePreferences", {{"Preferences", prefs}}).Log("Send SavePreferences").Check(onComplete);
}

void ClaimReward(int rewardId, RewardCallback onComplete) {
    GameRequest("ClaimItem", {{"ItemId", rewardId}}).Log("Claim Reward").Named("ClaimReward").Apply(onComplete);
}

void HandlePlayerDetailsUpdated(const Json& section, PlayerUpdate& update) {
    StonefrayUser& user = update.User;
    // Both old values are copied before the update, since the new details overwrite them in the
    // same user object.
    const float oldRating = user.SkillRating;
    const std::string oldGuildId = user.GuildId();
    user.OnUserDetailsUpdated(section);
    update.Callbacks.push_back(&StonefrayUser::InvokeDetailsChanged);
    // The reward holds the change, not the rating: going from 1200 to 1215 gives 15, and a loss
    // gives a negative number.
    update.Reward.m_SkillRating = user.SkillRating - oldRating;

    // Joining, leaving or switching affects both guilds, so the cached data of the old and the new
    // one is dropped.
    if (user.GuildId() != oldGuildId) {
        Guild::ExpireCachedGuildData(oldGuildId);
        Guild::ExpireCachedGuildData(user.GuildId());
        update.Callbacks.push_back(&StonefrayUser::InvokeGuildDataChanged);
    }
    // Comes after the profile has taken the new details.
    HelpshiftManager::Instance().updateMetaData();
}

void HandlePlayerArenaProgressionUpdated(const Json& section, PlayerUpdate& update) {
    update.User.OnArenaProgressionUpdated(section);
    update.Callbacks.push_back(&StonefrayUser::InvokeArenaProgressionChanged);
}

void HandleArenaReward(const Json& section, PlayerUpdate& update) {
    // The XP of the sources is summed onto what the reward already holds: 30 and 20 add 50. The
    // unlocked arena is assigned instead, so a later section replaces an earlier one.
    for (const auto& [source, xp] : JsonSerializer::ReadOrDefault<OrderedMap<int, int>>(At(section, "arena_xp")))
        update.Reward.ArenaXP += xp;
    update.Reward.m_UnlockedArenaId = ValueAt<int>(section, "unlocked_arena_id");
}

} // namespace Stonefray::BackendWrapper::PlayerDetails
