/*
 * Answers what a guild role may do to another, from lists that the backend sends. A role missing
 * from a list is refused, so empty permissions refuse every kick and assignment.
 */
#include "data/guild/GuildPermissions.h"

#include "data/constants/Guild.h"
#include "engine/core/Log.h"
#include "foundation/JsonWrapper.h"

namespace Stonefray {

const GuildPermissions::RolePermissions GuildPermissions::None;

bool RolePermissions::CanKick(std::string_view targetRole) const {
    return std::ranges::count(kick, targetRole) != 0;
}

bool RolePermissions::CanAssign(std::string_view targetCurrentRole, std::string_view targetRole) const {
    // Both the old and the new role must be listed: with member and elder, a member can become an
    // elder but not a coleader. A leader's role cannot be changed this way, even if the table
    // lists it.
    return targetCurrentRole != Constants::GuildRole_Leader &&
           std::ranges::count(assign_role, targetCurrentRole) != 0 && std::ranges::count(assign_role, targetRole) != 0;
}

GuildPermissions GuildPermissions::FromGSData(const Json& data) {
    using Table = decltype(PermissionsTable);
    GuildPermissions permissions;
    permissions.PermissionsTable = JsonWrapper::Deserialize<Table>(data).value_or(Table{});
    return permissions;
}

} // namespace Stonefray
