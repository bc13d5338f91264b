#pragma once

// Guilds: who belongs to which, in what role, and what each role may do. The server owns the table of rights, sends
// it to the game at login and checks it again on every request.

#include "data/constants/Guild.h"
#include "data/guild/GuildPermissions.h"
#include "server/rules/Request.h"

namespace Stonefray::Server::Guilds {

inline constexpr int CreationCost = Constants::CreateGuildCostGold;
inline constexpr char CreationCurrency[] = "coins";
inline constexpr int MaxMembers = 50;
/// An invitation or a request to join that is not answered lapses. A guild or a player who is asked answers within
/// days or not at all, and what waits longer only takes up a place under the caps.
inline constexpr std::int64_t InviteLifetimeSeconds = 3 * 24 * 3600;

/// By role; a role that is not listed may do nothing.
const OrderedMap<std::string, GuildPermissions::RolePermissions>& PermissionTable();
const GuildPermissions::RolePermissions& PermissionsOf(std::string_view role);

/// The record as the game reads it, {"id", "meta"}, with each member's name, rating and avatar as they are now.
Json GuildData(Realm& realm, const GuildRecord& guild);

/// Joins the player to a guild that has invited them; refuses if it has not, or no longer can take them.
void JoinByInvite(Request& request, const std::string& guildId);

} // namespace Stonefray::Server::Guilds
