/*
 * Answers whether an item is worn, compares two outfits and puts items on or takes them off by
 * their type. Most types have one slot that is simply overwritten. Emotes sit in fixed slots where
 * 0 marks a free one, while arenas form a list that grows and shrinks. The serialization functions
 * at the end carry the whole outfit to and from Json.
 */
#include "data/profile/PublicUserProfileEquips.h"

#include "data/Identifiers.h"
#include "foundation/JsonSerializer.h"

#include <nlohmann/json.hpp>

namespace Stonefray {

namespace {

// Takes copies, so that padding leaves the callers' lists alone. {5} and {5, 0} are equal, but {5,
// 0} and {0, 5} are not, as positions count.
bool EqualWhenPadded(std::vector<int> a, std::vector<int> b) {
    const size_t length = std::max(a.size(), b.size());
    a.resize(length);
    b.resize(length);
    return a == b;
}

// Changes nothing if the value is not found.
void ReplaceFirst(std::vector<int>& slots, int from, int to) {
    if (const auto slot = std::ranges::find(slots, from); slot != slots.end())
        *slot = to;
}

// Listing an id twice or removing an absent one has no effect, so the list gets no duplicates from
// here.
void SetListed(std::vector<int>& list, int id, bool listed) {
    const auto entry = std::ranges::find(list, id);
    if (listed && entry == list.end())
        list.push_back(id);
    else if (!listed && entry != list.end())
        list.erase(entry);
}

} // namespace

// Meant for real item ids: 0 counts as equipped as soon as one slot is empty.
bool PublicUserProfileEquips::IsItemEquipped(int itemId) const {
    const std::array worn{AvatarId, AvatarBorderId, TitleId, HitEffectsId, ArenaDecal.DecalId, Banner.BannerId};
    return std::ranges::count(worn, itemId) + std::ranges::count(Emotes, itemId) + std::ranges::count(Arenas, itemId) !=
           0;
}

bool PublicUserProfileEquips::Equals(const PublicUserProfileEquips& other) const {
    return EqualWhenPadded(Arenas, other.Arenas) && EqualWhenPadded(Emotes, other.Emotes) &&
           ArenaDecal == other.ArenaDecal && Banner == other.Banner && AvatarId == other.AvatarId &&
           AvatarBorderId == other.AvatarBorderId && HitEffectsId == other.HitEffectsId && TitleId == other.TitleId;
}

// Only the id of a decal or banner changes; its colours stay.
bool PublicUserProfileEquips::Equip(std::string_view itemType, int itemId, bool equip) {
    using namespace Identifiers;
    if (itemType == ItemType_ArenaDecal)
        ArenaDecal.DecalId = equip ? itemId : 0;
    else if (itemType == ItemType_Avatar)
        AvatarId = itemId;
    else if (itemType == ItemType_HitFX)
        HitEffectsId = itemId;
    else if (itemType == ItemType_Banner)
        Banner.BannerId = itemId;
    else if (itemType == ItemType_Title)
        TitleId = itemId;
    else if (itemType == ItemType_AvatarBorder)
        AvatarBorderId = itemId;
    else if (itemType == ItemType_Emote && IsItemEquipped(itemId))
        ReplaceFirst(Emotes, itemId, 0);
    else if (itemType == ItemType_Emote)
        ReplaceFirst(Emotes, 0, itemId);
    else if (itemType == ItemType_Arena)
        SetListed(Arenas, itemId, equip);
    else
        return false;
    return true;
}

PublicUserProfileEquips PublicUserProfileEquipsSerialization::FromGSData(const Json& data) {
    return JsonSerializer::ReadOrDefault<PublicUserProfileEquips>(data);
}

Json PublicUserProfileEquipsSerialization::ToGSData(const PublicUserProfileEquips& equips) {
    return JsonSerializer::Write(equips);
}

} // namespace Stonefray
