/*
 * Turns the local player's profile into the values that the interface binds to. The constructor
 * binds to the local user, and OnProfileUpdated then refreshes everything in one pass: id,
 * balances, experience, colour permissions and emotes. The emote entries are kept and updated in
 * place as long as their number stays the same.
 */
#include "frontend/profile/LocalPlayerProfileDataSource.h"

#include "backend/core/GameSparksManager.h"
#include "data/GlobalConfig.h"
#include "data/ItemColourTable.h"
#include "data/PlayerXP.h"
#include "data/profile/StonefrayUser.h"
#include "data/tables/ItemTable.h"
#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "engine/render/Sprite.h"
#include "ui/widgets/ProgressBars.h"

namespace Stonefray {
namespace {

// The least number of slots; a longer list is shown in full.
constexpr size_t EmoteSlots = 6;

std::string EnvironmentPrefix() {
    const GameSparksManager* manager = GameSparksManager::Instance();
    const BackendEnvironment* environment = manager ? manager->CurrentEnvironment() : nullptr;
    // A name such as "Staging" gives "ST". A name shorter than two letters is used whole.
    return environment ? Text::ToUpper(environment->DisplayName.substr(0, 2)) : "";
}

// Nothing worn means nothing to colour. An id without a row leaves the value as it was.
void RefreshCanColour(DataValue<bool>& canColour, int itemId) {
    if (itemId == 0)
        canColour.SetValue(false);
    else if (const ItemRow* item = GlobalConfig::Instance()->GetItemDetails(itemId))
        canColour.SetValue(!item->HasTag("no_colour"));
}

} // namespace

LocalPlayerProfileDataSource::LocalPlayerProfileDataSource() {
    Bind(StonefrayUser::GetLocalUser());
}

std::string LocalPlayerProfileDataSource::FormatPlayerId(std::string_view playerId) {
    constexpr size_t GroupSize = 6;
    std::string grouped;
    // Cuts the id into groups of six, the last of which may be shorter. "abcdefghijkl" becomes
    // "abcdef-ghijkl", with no hyphen at the end.
    for (size_t start = 0; start < playerId.size(); start += GroupSize) {
        grouped += playerId.substr(start, GroupSize);
        if (start + GroupSize + 1 < playerId.size())
            grouped += '-';
    }
    return grouped;
}

void LocalPlayerProfileDataSource::OnProfileUpdated(PublicUserProfile& profile) {
    // The base class fills in the values common to all profiles first; what follows adds those of
    // the local player.
    PlayerProfileValues::OnProfileUpdated(profile);
    const StonefrayUser& user = StonefrayUser::GetLocalUser();
    DisplayPlayerId.SetValue(EnvironmentPrefix() + "-" + FormatPlayerId(user.PlayerId));
    IsDeveloper.SetValue(user.IsDeveloper);
    CoinBalance.SetValue(user.CoinBalance());
    DiamondBalance.SetValue(user.GemBalance());
    RefreshExperience(user);
    RefreshCanColour(EquippedBannerCanColour, user.Equips().Banner.BannerId);
    RefreshCanColour(EquippedArenaDecalCanColour, user.Equips().ArenaDecal.DecalId);
    RefreshEmotes(profile.Equips().Emotes);
}

void LocalPlayerProfileDataSource::RefreshExperience(const PublicUserProfile& profile) {
    const int level = profile.RawLevel();
    const int needed = PlayerXP::GetTotalExpToNextLevel(level);
    // CurrentPlayerXP counts from the very start, so the experience spent on reaching this level
    // is taken off. If the level began at 300 and takes 200, a total of 350 reads "50 / 200".
    const int gained = profile.CurrentPlayerXP - PlayerXP::GetCumulativeExpForLevel(level);
    FormattedPlayerXP.SetValue(Format("{0} / {1}", gained, needed));
    CurrentXPLevelFraction.SetValue(FilledFraction(static_cast<float>(gained), needed));
    NextLevel.SetValue(PlayerXP::GetDisplayLevel(level + 1));
}

void LocalPlayerProfileDataSource::RefreshEmotes(std::vector<int>& emotes) {
    // The profile's own list is padded, so that an emote can be equipped into any slot.
    if (emotes.size() < EmoteSlots)
        emotes.resize(EmoteSlots);
    // Entries are made anew only when their number changes. The callback leaves them blank because
    // the loop below fills each one, new or old.
    if (EquippedEmotes.GetTypedValue().size() != emotes.size())
        EquippedEmotes.SetFrom(emotes, [](EquippedEmote&, int) {});

    for (size_t slot = 0; slot < emotes.size(); ++slot) {
        const ItemRow* item = GlobalConfig::Instance()->GetItemDetails(emotes[slot]);
        // A slot whose id has no row, as an empty one may, shows item 0 in plain white. Writing
        // these values also clears what the slot held before.
        const auto colours = item ? ItemColourTable::Instance()->GetRarityColour(item->rarity)
                                  : ItemColourTable::RarityColour{Color::White(), Color::White()};
        EquippedEmote& emote = *EquippedEmotes.GetTypedValue()[slot];
        emote.ItemId.SetValue(item ? item->Id() : 0);
        emote.RarityColourPrimary.SetValue(colours.Primary);
        emote.RarityColourSecondary.SetValue(colours.Secondary);
    }
}

} // namespace Stonefray
