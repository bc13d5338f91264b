#pragma once

#include "engine/core/Json.h"
#include "foundation/JsonFields.h"

#include <vector>

namespace Stonefray {

/// The cosmetics that a player wears. Ids are item ids, 0 for none; colours index ItemColourTable.
struct PublicUserProfileEquips {
    struct ArenaDecalDetails {
        int DecalId = 0;
        int ForegroundColour1 = 0;
        int ForegroundColour2 = 0;
        JSON_FIELDS_AS("id, fg1, fg2", DecalId, ForegroundColour1, ForegroundColour2);

        bool operator==(const ArenaDecalDetails&) const = default;
    };

    struct BannerDetails {
        int BannerId = 0;
        int BackgroundColour = 0;
        int ForegroundColour1 = 0;
        int ForegroundColour2 = 0;
        JSON_FIELDS_AS("id, bg, fg1, fg2", BannerId, BackgroundColour, ForegroundColour1, ForegroundColour2);

        bool operator==(const BannerDetails&) const = default;
    };

    int AvatarId = 0;
    int AvatarBorderId = 0;
    int TitleId = 0;
    /// The arenas that matches are drawn from.
    std::vector<int> Arenas;
    /// One entry per slot; 0 is a free one.
    std::vector<int> Emotes;
    int HitEffectsId = 0;
    ArenaDecalDetails ArenaDecal;
    BannerDetails Banner;
    JSON_FIELDS_AS("decal, panel, arenas, avatar, avatar_border, title, hitfx, emotes", ArenaDecal, Banner, Arenas,
                   AvatarId, AvatarBorderId, TitleId, HitEffectsId, Emotes);

    bool IsItemEquipped(int itemId) const;
    /// Trailing zeros of the two lists do not count.
    bool Equals(const PublicUserProfileEquips& other) const;

    /// An emote toggles whatever `equip` says, and what must always be worn is only ever replaced.
    /// False for a type that cannot be equipped.
    bool Equip(std::string_view itemType, int itemId, bool equip);
};

namespace PublicUserProfileEquipsSerialization {
PublicUserProfileEquips FromGSData(const Json& data);
Json ToGSData(const PublicUserProfileEquips& equips);
} // namespace PublicUserProfileEquipsSerialization

} // namespace Stonefray
