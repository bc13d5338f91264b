#pragma once

#include "data/guild/GuildData.h"
#include "data/profile/PublicUserProfileEquips.h"
#include "ui/binding/DataSource.h"

namespace Stonefray {

class PublicUserProfile;

/// One player's public profile. It either follows a profile, or is written value by value by its owner.
class PlayerProfileValues : public IDataSource {
public:
    struct Statistic : IDataSource {
        DataValue<std::string> Name;
        DataValue<float> Value;
        DataValue<std::string> ValueString;

        DESCRIBE(Statistic, IDataSource, Name, Value, ValueString);
    };

    /// Follows this profile instead of any earlier one. Until the tables are loaded, it waits for the next change.
    void Bind(PublicUserProfile& profile);

    DataValue<std::string> PlayerId, PlayerName, GuildName;
    DataValue<int> SkillRating;
    DataValue<GuildData::Metadata::Badge> GuildBadge;
    DataValue<bool> HasGuild;
    /// As it is displayed: it starts again with each prestige badge.
    DataValue<int> Level;
    DataValue<int> Experience;
    DataValue<Ref<Sprite>> PrestigeBadge;
    DataValue<int> EquippedTitle, EquippedAvatar, EquippedAvatarBorder, EquippedHitFX, EquippedArenaDecalId;
    DataValue<PublicUserProfileEquips::ArenaDecalDetails> EquippedArenaDecalData;
    DataValue<int> EquippedBannerId;
    DataValue<PublicUserProfileEquips::BannerDetails> EquippedBannerData;
    DataArray<Statistic> Statistics;

protected:
    virtual void OnProfileUpdated(PublicUserProfile& profile);

private:
    Ref<PublicUserProfile> m_boundProfile;

    DESCRIBE(PlayerProfileValues, IDataSource, PlayerId, PlayerName, GuildName, SkillRating, GuildBadge, HasGuild,
             Level, Experience, PrestigeBadge, EquippedTitle, EquippedAvatar, EquippedAvatarBorder, EquippedHitFX,
             EquippedArenaDecalId, EquippedArenaDecalData, EquippedBannerId, EquippedBannerData, Statistics);
};

/// A shared source that shows a player: `struct X : PlayerProfileDataSource<X> { DESCRIBE(X, PlayerProfileValues); };`
template <class T>
class PlayerProfileDataSource : public PlayerProfileValues {
public:
    static T& Instance() { return Shared<T>(); }
};

/// The other player of the current match.
struct OpponentPlayerProfileDataSource : PlayerProfileDataSource<OpponentPlayerProfileDataSource> {
    DESCRIBE(OpponentPlayerProfileDataSource, PlayerProfileValues);
};

} // namespace Stonefray
