#pragma once

// Friends and their challenges. A friendship is shared by two accounts, so it lives in tables of its own rather than
// in either record. What one player does that the other must see reaches the other as a pushed message.

#include "server/rules/Request.h"

namespace Stonefray::Server::Friends {

/// The short code of the only challenge that the game issues.
inline constexpr std::string_view FriendMatchCode = "FriendMatch";
/// A challenge that nobody answers lapses after this long.
inline constexpr std::int64_t ChallengeSeconds = 3600;
/// Once accepted, the two have this long to meet in their private match.
inline constexpr std::int64_t MeetingSeconds = 600;

/// Tells the player's friends who are signed in whether the player now is.
void AnnouncePresence(Realm& realm, const std::string& playerId);
/// Ends the challenges whose time has run out, telling both sides of one that was still waiting.
void EndLapsedChallenges(Realm& realm);
/// Refuses a private match unless the group is a started challenge of the player's, in its mode. Gives the challenge.
ChallengeRecord RequirePrivateMatch(Request& request, const std::string& group, const std::string& mode);

} // namespace Stonefray::Server::Friends
