#pragma once

// Everything that a player can own is named by one integer, whose range tells its kind.

#include <string_view>

namespace Stonefray::Identifiers {

// Both ends of each range are included.
constexpr int CardLevelId_Begin = 1000, CardLevelId_End = 1999;
constexpr int UnitCardLevelId_Begin = 1000, UnitCardLevelId_End = 1499;
constexpr int BlockCardLevelId_Begin = 1500, BlockCardLevelId_End = 1999;
constexpr int ItemId_Begin = 2000, ItemId_End = 3999;
constexpr int ChestId_Begin = 4000, ChestId_End = 4999;
constexpr int CardFragmentId_Begin = 5000, CardFragmentId_End = 5999;
constexpr int FreeId_Begin = 6000, FreeId_End = 6999;
constexpr int AvatarId_Begin = 7000, AvatarId_End = 7999;
constexpr int AIPersonaId_Begin = 8000, AIPersonaId_End = 8999;

constexpr char ItemType_Avatar[] = "avatar";
constexpr char ItemType_AvatarBorder[] = "avatar_border";
constexpr char ItemType_Banner[] = "banner";
constexpr char ItemType_Arena[] = "arena";
constexpr char ItemType_ArenaDecal[] = "arena_decal";
constexpr char ItemType_HitFX[] = "hit_fx";
constexpr char ItemType_Title[] = "title";
constexpr char ItemType_Emote[] = "emote";

constexpr bool IsCardLevelId(int id) {
    return id >= CardLevelId_Begin && id <= CardLevelId_End;
}
constexpr bool IsUnitCardLevelId(int id) {
    return id >= UnitCardLevelId_Begin && id <= UnitCardLevelId_End;
}
constexpr bool IsBlockCardLevelId(int id) {
    return id >= BlockCardLevelId_Begin && id <= BlockCardLevelId_End;
}
constexpr bool IsItemId(int id) {
    return id >= ItemId_Begin && id <= ItemId_End;
}
constexpr bool IsChestId(int id) {
    return id >= ChestId_Begin && id <= ChestId_End;
}
constexpr bool IsCardFragmentId(int id) {
    return id >= CardFragmentId_Begin && id <= CardFragmentId_End;
}
constexpr bool IsAvatarId(int id) {
    return id >= AvatarId_Begin && id <= AvatarId_End;
}
constexpr bool IsAIPersonaId(int id) {
    return id >= AIPersonaId_Begin && id <= AIPersonaId_End;
}

/// Arenas have no range of their own: they are items of the type "arena".
constexpr bool IsArenaId(int) {
    return false;
}
/// Nor have skins, which are numbered per card.
constexpr bool IsCardSkinId(int) {
    return false;
}

constexpr bool IsCurrencyId(std::string_view id) {
    return id == "coins" || id == "gems";
}
constexpr bool IsMineStamina(std::string_view id) {
    return id == "mine_stamina";
}

constexpr int CardLevelIdToCardFragmentId(int id) {
    return id + (CardFragmentId_Begin - CardLevelId_Begin);
}
constexpr int CardFragmentIdToCardLevelId(int id) {
    return id - (CardFragmentId_Begin - CardLevelId_Begin);
}

} // namespace Stonefray::Identifiers
