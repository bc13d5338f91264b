#include "data/guild/GuildPermissions.h"

#include "data/Constants.h"
#include "engine/core/Log.h"
#include "foundation/JsonSerializer.h"

namespace Stonefray {

const GuildPermissions::RolePermissions GuildPermissions::None;

bool GuildPermissions::RolePermissions::CanKick(std::string_view targetRole) const {
    return std::ranges::count(kick, targetRole) != 0;
}

bool GuildPermissions::RolePermissions::CanAssign(std::string_view targetCurrentRole,
                                                  std::string_view targetRole) const {
    return targetCurrentRole != Constants::GuildRole_Leader &&
           std::ranges::count(assign_role, targetCurrentRole) != 0 && std::ranges::count(assign_role, targetRole) != 0;
}

GuildPermissions GuildPermissions::FromGSData(const Json& data) {
    GuildPermissions permissions;
    const JsonReport report = JsonSerializer::Read(data, permissions.PermissionsTable);
    if (report.Succeeded())
        return permissions;
    Log::Error("Failed to deserialize GuildPermissions: {}", report.FormattedMessages());
    return {};
}

} // namespace Stonefray
