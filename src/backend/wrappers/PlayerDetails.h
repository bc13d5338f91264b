#pragma once

#include "backend/core/Replies.h"

namespace Stonefray::BackendWrapper::PlayerDetails {

constexpr char GenericErrorMessage[] = "Something went wrong. Please check your connection and try again";

/// Shows no error: the callback learns whether it worked and, if not, what to tell the player.
void UpdateUserDetails(const std::string& displayName, int newAvatarId, Callback<bool, const std::string&> onComplete);
/// Shows no error either.
void ChangeDisplayName(const std::string& newDisplayName, Callback<bool> onComplete);
void ChangeAvatar(int newAvatarId, Callback<> onComplete);
void SavePreferences(const Json& prefs, Callback<> onComplete = {});
void ClaimReward(int rewardId, RewardCallback onComplete);

void HandlePlayerDetailsUpdated(const Json& section, PlayerUpdate& update);
void HandlePlayerArenaProgressionUpdated(const Json& section, PlayerUpdate& update);
void HandleArenaReward(const Json& section, PlayerUpdate& update);

} // namespace Stonefray::BackendWrapper::PlayerDetails
