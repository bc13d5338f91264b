/*
 * Copies a player's profile into the data values that the views are bound to. Bind chooses the
 * profile to follow, and OnProfileUpdated then rewrites the values on each of its changes.
 * Experience and Statistics are not written here.
 */
#include "ui/binding/PlayerProfileDataSource.h"

#include "data/GlobalConfig.h"
#include "data/PlayerXP.h"
#include "data/profile/PublicUserProfile.h"
#include "engine/render/Sprite.h"

namespace Stonefray {

void PlayerProfileValues::Bind(PublicUserProfile& profile) {
    // Without this, changes to the earlier profile would go on overwriting the values. It also
    // keeps a second Bind of the same profile down to one subscription.
    if (m_boundProfile)
        m_boundProfile->OnProfileChanged.Remove(this, &PlayerProfileValues::OnProfileUpdated);
    m_boundProfile = &profile;
    profile.OnProfileChanged.Add(this, &PlayerProfileValues::OnProfileUpdated);
    if (GlobalConfig::HasInstance() && GlobalConfig::Instance()->IsLoaded())
        OnProfileUpdated(profile);
}

void PlayerProfileValues::OnProfileUpdated(PublicUserProfile& profile) {
    const PublicUserProfileEquips& equips = profile.Equips();
    PlayerId.SetValue(profile.PlayerId);
    PlayerName.SetValue(profile.DisplayName);
    GuildName.SetValue(profile.GuildName());
    // Without a guild a default badge is written, which bindings receive as a record and not as
    // null.
    GuildBadge.SetValue(profile.Guild() ? profile.Guild()->meta.badge : GuildData::Metadata::Badge{});
    HasGuild.SetValue(!profile.GuildId().empty());
    // Rounded down, so 1499.8 is published as 1499.
    SkillRating.SetValue(FloorToInt(profile.SkillRating));
    Level.SetValue(PlayerXP::GetDisplayLevel(profile.RawLevel()));
    PrestigeBadge.SetValue(PlayerXP::GetPrestigeBadge(profile.RawLevel()));
    EquippedTitle.SetValue(equips.TitleId);
    EquippedAvatar.SetValue(equips.AvatarId);
    EquippedAvatarBorder.SetValue(equips.AvatarBorderId);
    EquippedHitFX.SetValue(equips.HitEffectsId);
    EquippedArenaDecalId.SetValue(equips.ArenaDecal.DecalId);
    EquippedArenaDecalData.SetValue(equips.ArenaDecal);
    EquippedBannerId.SetValue(equips.Banner.BannerId);
    EquippedBannerData.SetValue(equips.Banner);
}

} // namespace Stonefray
