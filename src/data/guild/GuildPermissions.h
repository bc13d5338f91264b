#pragma once

#include "engine/core/Json.h"
#include "engine/core/OrderedMap.h"
#include "foundation/JsonFields.h"

#include <string>

namespace Stonefray {

/// What one role of a guild may do.
struct RolePermissions {
    /// The roles that this one may remove.
    std::vector<std::string> kick;
    /// The roles that this one may change, and give.
    std::vector<std::string> assign_role;
    bool edit_guild = false;
    bool send_invite = false;
    bool respond_to_invite = false;
    JSON_FIELDS(kick, assign_role, edit_guild, send_invite, respond_to_invite);

    bool CanKick(std::string_view targetRole) const;
    bool CanAssign(std::string_view targetCurrentRole, std::string_view targetRole) const;
};

/// What each role of a guild may do. The backend sends the table; until then nobody may do anything.
struct GuildPermissions {
    using RolePermissions = Stonefray::RolePermissions;

    static const RolePermissions None;

    OrderedMap<std::string, RolePermissions> PermissionsTable;

    /// A table with any fault is reported and grants nothing.
    static GuildPermissions FromGSData(const Json& data);
};

} // namespace Stonefray
