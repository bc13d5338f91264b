/*
 * Changes how a player looks to others and shows one player's figures to another. The handlers
 * that change something work on request.account: names pass through Rename, and worn items through
 * RequireWearable, which wants an item of the right type that the account owns. EquipItems checks
 * the whole set before it replaces the old one. GetPlayerStats loads a second account from the
 * store instead, leaves it unchanged and puts its answer in request.scriptData.
 */
#include "server/rules/Details.h"

#include "data/Identifiers.h"
#include "data/profile/PublicUserProfileEquips.h"
#include "data/tables/GameTables.h"
#include "data/tables/ItemTable.h"
#include "engine/core/Text.h"
#include "server/rules/Profile.h"
#include "server/rules/Rules.h"
#include "server/storage/Account.h"

#include <fmt/format.h>
#include <utf8proc.h>

namespace Stonefray::Server {
namespace {

using namespace Identifiers;

// Both limits count code points, not bytes, so sixteen Cyrillic letters fit although they take 32
// bytes in UTF-8.
constexpr size_t MinNameLength = 2;
constexpr size_t MaxNameLength = 16;
constexpr size_t MaxPreferencesBytes = 4 << 10;
constexpr int MaxColourIndex = 255;

bool IsAllowedInName(char32_t character) {
    const utf8proc_category_t category = utf8proc_category(static_cast<utf8proc_int32_t>(character));
    // utf8proc numbers letters, marks, numbers, punctuation and symbols as one run from LU to SO.
    // Unassigned characters come before it and separators, control and format characters after it,
    // so a zero-width joiner fails here.
    const bool visible = category >= UTF8PROC_CATEGORY_LU && category <= UTF8PROC_CATEGORY_SO;
    // The plain space is a separator, outside that run, and needs its own exception; a no-break
    // space stays refused.
    return (visible || character == ' ') && std::u32string_view(U"<>{}\\").find(character) == std::u32string_view::npos;
}

void Rename(Account& account, const std::string& name) {
    Require(IsValidDisplayName(name),
            fmt::format("A name needs {} to {} letters, digits or plain signs.", MinNameLength, MaxNameLength));
    account.displayName = name;
}

void RequireWearable(const Request& request, int itemId, std::string_view type) {
    const ItemRow* item = request.Tables().GetItemDetails(itemId);
    Require(item && item->type == type && request.account.Owns(itemId), "You don't own that item.");
}

// For lists in which 0 marks an empty slot. The list comes by value, so dropping the zeros leaves
// the caller's slots as they were. Of {2177, 0, 2178, 0} two ids are checked, while {2177, 2177}
// is refused because 2177 is counted twice.
void RequireWearables(const Request& request, std::vector<int> itemIds, std::string_view type) {
    std::erase(itemIds, 0);
    for (const int itemId : itemIds) {
        RequireWearable(request, itemId, type);
        Require(std::ranges::count(itemIds, itemId) == 1, "An item can be equipped only once.");
    }
}

void WearAvatar(Request& request) {
    const int avatarId = request.Int("AvatarId");
    RequireWearable(request, avatarId, ItemType_Avatar);
    request.account.equips.AvatarId = avatarId;
}

} // namespace

bool IsValidDisplayName(std::string_view name) {
    return IsValidName(name, MinNameLength, MaxNameLength);
}

bool IsValidName(std::string_view name, size_t minLength, size_t maxLength) {
    const std::u32string characters = Text::ToCodePoints(name);
    // Both limits are inclusive. Trimming must change nothing, which rules out blanks at either
    // end and names made of spaces alone, but not spaces inside.
    return characters.size() >= minLength && characters.size() <= maxLength && Text::Trim(name) == name &&
           std::ranges::all_of(characters, IsAllowedInName);
}

void Rules::UpdatePlayerDetails(Request& request) {
    Rename(request.account, request.Text("DisplayName"));
    WearAvatar(request);
}

void Rules::ChangeUserDetails(Request& request) {
    Rename(request.account, request.Text("displayName"));
}

void Rules::ChangeAvatar(Request& request) {
    WearAvatar(request);
}

void Rules::EquipItems(Request& request) {
    auto equips = request.Read<PublicUserProfileEquips>("Equips");
    RequireWearable(request, equips.AvatarId, ItemType_Avatar);
    RequireWearable(request, equips.AvatarBorderId, ItemType_AvatarBorder);
    RequireWearable(request, equips.TitleId, ItemType_Title);
    RequireWearable(request, equips.HitEffectsId, ItemType_HitFX);
    RequireWearable(request, equips.Banner.BannerId, ItemType_Banner);
    // Takes the list check for its handling of 0: a decal id of 0 is dropped and leaves nothing to
    // refuse.
    RequireWearables(request, {equips.ArenaDecal.DecalId}, ItemType_ArenaDecal);
    RequireWearables(request, equips.Arenas, ItemType_Arena);
    RequireWearables(request, equips.Emotes, ItemType_Emote);
    for (const int colour :
         {equips.Banner.BackgroundColour, equips.Banner.ForegroundColour1, equips.Banner.ForegroundColour2,
          equips.ArenaDecal.ForegroundColour1, equips.ArenaDecal.ForegroundColour2})
        Require(colour >= 0 && colour <= MaxColourIndex, "There is no such colour.");

    // The stored list's length is the number of slots, so it is read before the old equips are
    // overwritten, and the new list is padded to match. With six slots, four emotes become four
    // ids and two zeros, while seven entries are refused even if some are 0.
    const size_t emoteSlots = request.account.equips.Emotes.size();
    Require(equips.Emotes.size() <= emoteSlots, "You don't have that many emote slots.");
    equips.Emotes.resize(emoteSlots);
    std::erase(equips.Arenas, 0);
    request.account.equips = std::move(equips);
    request.scriptData["playerDecks"] = Profile::Decks(request.account);
}

void Rules::SavePreferences(Request& request) {
    request.account.preferences = request.Object("Preferences", MaxPreferencesBytes);
}

void Rules::GetPlayerStats(Request& request) {
    const std::optional<Account> player = request.realm.store.FindAccount(request.Text("PlayerId"));
    Require(player.has_value(), "There is no such player.");
    Json deck = Json::object();
    int deckLevels = 0;
    // Empty places hold 0 and are skipped. A card's count is its level, so cards at levels 2, 3
    // and 5 give a deck level of 10.
    for (const int cardId : Profile::CurrentDeck(*player))
        if (cardId != 0) {
            deck[std::to_string(cardId)] = player->Count(cardId);
            deckLevels += player->Count(cardId);
        }
    int cards = 0;
    // Keys are text, and one that is no number is looked at as id 0. Each owned card adds one,
    // whatever its level.
    for (const auto& [id, count] : player->inventory)
        cards += Identifiers::IsCardLevelId(Text::ParseInt(id).value_or(0)) && count > 0;
    // Whole-number division rounds the share down: 2 wins, 1 loss and no draws give 200 / 3, shown
    // as 66%. Without a match the dash avoids a division by zero.
    const int played = player->wins + player->losses + player->draws;
    // Titles and labels are terms; values are plain figures, which the game writes with thousands separators.
    const Json battles{{"title", "STATS_BATTLES"},
                       {"values",
                        {{"STATS_WINS", std::to_string(player->wins)},
                         {"STATS_LOSSES", std::to_string(player->losses)},
                         {"STATS_DRAWS", std::to_string(player->draws)},
                         {"STATS_WIN_SHARE", played == 0 ? "-" : fmt::format("{}%", player->wins * 100 / played)}}}};
    const Json collection{
        {"title", "STATS_COLLECTION"},
        {"values", {{"STATS_CARDS_FOUND", std::to_string(cards)}, {"STATS_DECK_LEVEL", std::to_string(deckLevels)}}}};
    // No "playerDetails": the game takes that section for its own player, and its own popup would ask again.
    request.scriptData["playerStats"] = {{"display_name", player->displayName},
                                         {"guild_id", player->guildId},
                                         {"player_exp", player->xp},
                                         {"skill_rating", player->rating},
                                         {"sections", Json::array({battles, collection})},
                                         {"current_deck", deck},
                                         {"equips", JsonSerializer::Write(player->equips)}};
}

} // namespace Stonefray::Server
