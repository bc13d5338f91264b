/*
 * Maps the name of a request to the function that carries it out. The table holds plain function
 * pointers of one signature, so a caller looks up a name, tests the result and calls it with the
 * Request, which carries input, account and response alike. Names are matched as they are written
 * here, and a leading dot is part of the key.
 */
#include "server/rules/Rules.h"

namespace Stonefray::Server::Rules {

Rule Find(std::string_view name) {
    // Built on the first call and shared by later ones. The keys are views of string literals,
    // which live as long as the program; a key made from a temporary string would dangle. A new
    // rule needs its declaration in the header and an entry here.
    static const OrderedMap<std::string_view, Rule> rules{
        {"PlayerLogin", PlayerLogin},
        {"CompleteTutorial", CompleteTutorial},
        {"GetTutorialState", GetTutorialState},
        {"UpdatePlayerDetails", UpdatePlayerDetails},
        {".ChangeUserDetailsRequest", ChangeUserDetails},
        {"ChangeAvatar", ChangeAvatar},
        {"EquipItems", EquipItems},
        {"SavePreferences", SavePreferences},
        {"GetPlayerStats", GetPlayerStats},
        {"ChangeDeck", ChangeDeck},
        {"UpgradeCard", UpgradeCard},
        {"BeginSlotChestUnlock", BeginSlotChestUnlock},
        {"OpenSlotChest", OpenSlotChest},
        {"OpenRewardChest", OpenRewardChest},
        {"OpenQuestChest", OpenQuestChest},
        {"OpenInventoryChest", OpenInventoryChest},
        {"ClaimQuestReward", ClaimQuestReward},
        {"SkipQuest", SkipQuest},
        {"ForgeItem", ForgeItem},
        {"ClaimItem", ClaimItem},
        {"GetOffers", GetOffers},
        {".BuyVirtualGoodsRequest", BuyVirtualGoods},
        {"DailyDealPurchase", DailyDealPurchase},
        {"SetPopupShown", SetPopupShown},
        {"SetPopupDismissed", SetPopupDismissed},
        {"GetMatchmakingConfig", GetMatchmakingConfig},
        {"GetCurrentMatch", GetCurrentMatch},
        {"UpdatePlayerState", UpdatePlayerState},
        {"SubmitReplay", SubmitReplay},
        {"GetReplay", GetReplay},
        {"GameComplete", GameComplete},
        {".GetDownloadableRequest", GetDownloadable},
        {".GetUploadUrlRequest", GetUploadUrl},
        {".ListMessageDetailRequest", ListMessageDetail},
        {".DismissMultipleMessagesRequest", DismissMultipleMessages},
        {"GetFriendsStatus", GetFriendsStatus},
        {"CreateFriendRequest", CreateFriendRequest},
        {"AcceptFriendRequest", AcceptFriendRequest},
        {"RejectFriendRequest", RejectFriendRequest},
        {"RemoveFriend", RemoveFriend},
        {"GetFriendRequestStatus", GetFriendRequestStatus},
        {"GenerateFriendInviteURL", GenerateFriendInviteURL},
        {"AcceptFriendUrl", AcceptFriendUrl},
        {".CreateChallengeRequest", CreateChallenge},
        {".AcceptChallengeRequest", AcceptChallenge},
        {".DeclineChallengeRequest", DeclineChallenge},
        {".WithdrawChallengeRequest", WithdrawChallenge},
    };
    // An unlisted name gives a null pointer, which has to be tested before the call.
    return rules.ValueOr(name);
}

} // namespace Stonefray::Server::Rules
