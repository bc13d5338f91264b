/*
 * Converts guild records to and from the backend's JSON, in a full form and a public one, and
 * supplies the terms for a guild's settings. Reading does not throw on a failed report: it logs
 * the failure and still returns a record, so callers get no sign of failure from the result
 * itself.
 */
#include "data/guild/GuildData.h"

#include "data/constants/Guild.h"
#include "data/constants/Profile.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/JsonSerializer.h"
#include "foundation/Translation.h"

#include <nlohmann/json.hpp>

namespace Stonefray {

namespace {
// The public form. Name and badge stand at the top level here, whereas the full record nests them
// under meta.
struct PublicGuild {
    std::string name;
    GuildData::Metadata::Badge badge;
    JSON_FIELDS(name, badge);
};
} // namespace

GuildData::Member::Avatar::Avatar() : id(Constants::DefaultAvatarId), frame_id(Constants::DefaultAvatarBorderId) {}

void GuildData::Metadata::Badge::Randomise(int numColours, int numEmblems, int numBackgrounds) {
    // The three colours are drawn independently from one list, so they can coincide.
    bkCol = Random::Range(0, numColours);
    bgCol = Random::Range(0, numColours);
    emCol = Random::Range(0, numColours);
    em = Random::Range(0, numEmblems);
    bg = Random::Range(0, numBackgrounds);
}

std::string GuildData::GetLocationString(int location) {
    // The number is padded to three digits to match the terms: 7 gives TEXT_GUILD_LOCATION_007.
    // Every negative location counts as anywhere.
    return location < 0 ? "TEXT_GUILD_LOCATION_ANY" : fmt::format("TEXT_GUILD_LOCATION_{:03}", location);
}

std::string GuildData::GetInvitePolicyString(int policy) {
    switch (policy) {
    case Constants::GuildInvite_Open: return "TEXT_GUILD_TYPE_OPEN";
    case Constants::GuildInvite_Closed: return "TEXT_GUILD_TYPE_CLOSED";
    case Constants::GuildInvite_InviteOnly: return "TEXT_GUILD_TYPE_INVITE";
    default: return "";
    }
}

GuildData GuildData::FromGSData(const Json& data) {
    GuildData guild;
    if (data.is_null())
        guild.meta.name = GetTranslation("TEXT_NO_GUILD");
    else if (const JsonReport report = JsonSerializer::Read(data, guild); !report.Succeeded())
        Log::Error("Failed to deserialize guild data with error: {}", report.FormattedMessages());
    // The map's key is the authority on a member's id and replaces any id inside the entry. This
    // also runs after a failed read, for whichever members were filled in by then.
    for (auto& [playerId, member] : guild.meta.players)
        member.id = playerId;
    return guild;
}

Json GuildData::ToGSData(const GuildData& guild) {
    return JsonSerializer::Write(guild);
}

GuildData GuildData::FromPublicGSData(const Json& data) {
    GuildData guild;
    // Unlike the full form, null data here yields a plain default record without the "no guild"
    // name.
    if (data.is_null())
        return guild;
    PublicGuild read;
    if (const JsonReport report = JsonSerializer::Read(data, read); report.Succeeded())
        guild.meta.badge = read.badge;
    else
        Log::Error("Failed to deserialize guild public data with error: {}", report.FormattedMessages());
    // Taken even when the read failed, so a name that was read survives, while the badge stays at
    // its default.
    guild.meta.name = read.name;
    return guild;
}

Json GuildData::PublicToGSData(const GuildData& guild) {
    return JsonSerializer::Write(PublicGuild{guild.meta.name, guild.meta.badge});
}

} // namespace Stonefray
