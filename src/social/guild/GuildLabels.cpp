/*
 * Finds the guild a match player belongs to and writes it on that side's panel. The name lookup
 * and the label both go through MatchGuildOf, so they agree on who counts as guildless.
 */
#include "social/guild/GuildLabels.h"

#include "battle/sim/Player.h"
#include "data/profile/StonefrayUser.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "foundation/SceneObjects.h"
#include "social/guild/GuildBadge.h"
#include "ui/widgets/Widgets.h"

namespace Stonefray {

const GuildData* MatchGuildOf(const Player& player) {
    const bool local = Player::GetLocalPlayer().Get() == &player;
    // The local player is let through without a profile, because their guild comes from the user
    // record instead.
    if (!local && !player.Details.m_Profile)
        return nullptr;
    const GuildData* guild = local ? StonefrayUser::GetLocalUser().Guild() : player.Profile().Guild();
    return guild && !guild->meta.name.empty() ? guild : nullptr;
}

std::string MatchGuildNameOf(const Player& player) {
    const GuildData* guild = MatchGuildOf(player);
    return guild ? guild->meta.name : "";
}

void PlayerGuildLabel::Update() {
    const Ref<Player> player = m_Opponent ? Player::GetRemotePlayer() : Player::GetLocalPlayer();
    // Tried again each frame until both exist.
    if (!player || !player->Details.m_Profile)
        return;
    const GuildData* guild = MatchGuildOf(*player);
    ActivateSceneObject(m_Tag.Get(), guild != nullptr);
    if (guild) {
        SetRawText(m_Text.Get(), guild->meta.name);
        if (m_Badge)
            m_Badge->Init(guild->meta.badge);
    }
    // Reached once a profile was there, with or without a guild, and ends the polling.
    SetEnabled(false);
}

} // namespace Stonefray
