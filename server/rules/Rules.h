#pragma once

#include "server/rules/Request.h"

/// One function per request, in one file per domain. docs/protocol.md gives their attributes.
namespace Stonefray::Server::Rules {

using Rule = void (*)(Request&);

/// By event key, or by class for the backend's own requests. None for one that this server has no rule for.
Rule Find(std::string_view name);

// Login.cpp
void PlayerLogin(Request& request);
void CompleteTutorial(Request& request);
void GetTutorialState(Request& request);

// Details.cpp
void UpdatePlayerDetails(Request& request);
void ChangeUserDetails(Request& request);
void ChangeAvatar(Request& request);
void EquipItems(Request& request);
void SavePreferences(Request& request);
void GetPlayerStats(Request& request);

// Cards.cpp
void ChangeDeck(Request& request);
void UpgradeCard(Request& request);

// Chests.cpp
void BeginSlotChestUnlock(Request& request);
void OpenSlotChest(Request& request);
void OpenRewardChest(Request& request);
void OpenQuestChest(Request& request);
void OpenInventoryChest(Request& request);

// Quests.cpp
void ClaimQuestReward(Request& request);
void SkipQuest(Request& request);
/// A developer's test of the quest updates: the quests as they stand come back, and nothing changes.
void TestQuest(Request& request);

// Forge.cpp
void ForgeItem(Request& request);
void ClaimItem(Request& request);

// Offers.cpp
void GetOffers(Request& request);
void BuyVirtualGoods(Request& request);
void DailyDealPurchase(Request& request);

// Popups.cpp
void SetPopupShown(Request& request);
void SetPopupDismissed(Request& request);

// Matches.cpp
void GetMatchmakingConfig(Request& request);
void GetCurrentMatch(Request& request);
void UpdatePlayerState(Request& request);
void VoidMatch(Request& request);
void SubmitReplay(Request& request);
void GetReplay(Request& request);

// MatchResults.cpp
void GameComplete(Request& request);

// Transfers.cpp
void GetDownloadable(Request& request);
void GetUploadUrl(Request& request);
void ListMessageDetail(Request& request);
void DismissMultipleMessages(Request& request);

// Mine.cpp
void Dig(Request& request);
void NextMineLevel(Request& request);
void UpgradePickaxe(Request& request);
// Leaderboards.cpp
void AroundMeLeaderboard(Request& request);
void LeaderboardData(Request& request);

// News.cpp
void GetNews(Request& request);
void UpdateNewsState(Request& request);

// Inbox.cpp
void ActionInboxItem(Request& request);
// Push.cpp
void PushRegistration(Request& request);
// Guilds.cpp
void GetGuildData(Request& request);
void CreateGuild(Request& request);
void GuildUpdateDetails(Request& request);
void GuildAssignRole(Request& request);
void GuildKickPlayer(Request& request);
void JoinGuild(Request& request);
void LeaveGuild(Request& request);
void GuildActionJoinRequest(Request& request);
void FindGuilds(Request& request);
void SendGuildInvite(Request& request);
void SendGuildJoinRequest(Request& request);

// Chat.cpp
void SendGuildChat(Request& request);
void RequestNewerMessages(Request& request);
void RequestChatMessages(Request& request);
// Friends.cpp
void GetFriendsStatus(Request& request);
void CreateFriendRequest(Request& request);
void AcceptFriendRequest(Request& request);
void RejectFriendRequest(Request& request);
void RemoveFriend(Request& request);
void GetFriendRequestStatus(Request& request);
void GenerateFriendInviteURL(Request& request);
void AcceptFriendUrl(Request& request);
void CreateChallenge(Request& request);
void AcceptChallenge(Request& request);
void DeclineChallenge(Request& request);
void WithdrawChallenge(Request& request);

} // namespace Stonefray::Server::Rules
