#pragma once

#include "backend/core/Replies.h"
#include "data/profile/PublicUserProfile.h"
#include "data/profile/PublicUserProfileEquips.h"

namespace Stonefray::BackendWrapper::PlayerStats {

struct PlayerStatsData {
    using Section = PublicUserProfile::ExtendedStats::Section;

    /// What the local player may do to this one in the guild.
    struct Permissions {
        bool promote = false, demote = false, invite = false, kick = false;
        JSON_FIELDS(promote, demote, invite, kick);
    };

    std::string display_name;
    std::string guild_id;
    int player_exp = 0;
    int skill_rating = 0;
    std::vector<Section> sections;
    Permissions permissions;
    /// Levels by card id in decimal.
    OrderedMap<std::string, int> current_deck;
    PublicUserProfileEquips equips;
    JSON_FIELDS(display_name, guild_id, player_exp, skill_rating, sections, permissions, current_deck, equips);
};

/// What the backend leaves out or garbles keeps its default. `onSoftError` runs once a refusal has been read.
void GetPlayerStats(const std::string& playerId, Callback<const PlayerStatsData&> onComplete,
                    Callback<> onSoftError = {});

} // namespace Stonefray::BackendWrapper::PlayerStats
