#pragma once

namespace Stonefray {

/// The main screen, the deck and its cards, the profile's views and the settings.
void RegisterHubTypes();

// Each feature registers its types in a file of its own: a type's description is compiled where it is registered, and
// in one file for the whole hub that took longer than any other file of the game.
void RegisterCardTypes();
void RegisterCardInfoTypes();
void RegisterChestTypes();
void RegisterProfileTypes();
void RegisterShopTypes();
void RegisterHubScreenTypes();
void RegisterResultsTypes();
void RegisterQuestTypes();
void RegisterSeasonTypes();
void RegisterForgeTypes();
/// The leaderboards, player statistics, news and the inbox.
void RegisterBoardsAndNewsTypes();
void RegisterGuildChatTypes();
void RegisterGuildTypes();
void RegisterFriendsTypes();

} // namespace Stonefray
