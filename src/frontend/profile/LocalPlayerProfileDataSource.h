#pragma once

#include "ui/binding/PlayerProfileDataSource.h"

namespace Stonefray {

/// The local player's profile: what anyone may see of it, and what only they do.
class LocalPlayerProfileDataSource : public PlayerProfileDataSource<LocalPlayerProfileDataSource> {
public:
    struct EquippedEmote : IDataSource {
        /// 0 for an empty slot.
        DataValue<int> ItemId;
        DataValue<Color> RarityColourPrimary, RarityColourSecondary;

        DESCRIBE(EquippedEmote, IDataSource, ItemId, RarityColourPrimary, RarityColourSecondary);
    };

    LocalPlayerProfileDataSource();

    /// In groups of six, for reading out. A last single character joins the group before it.
    static std::string FormatPlayerId(std::string_view playerId);

    DataValue<std::string> DisplayPlayerId;
    DataValue<bool> IsDeveloper;
    DataValue<int> CoinBalance, DiamondBalance;
    DataValue<std::string> FormattedPlayerXP;
    DataValue<float> CurrentXPLevelFraction;
    DataValue<int> NextLevel;
    /// Written when a match chooses its arena; not part of the profile.
    DataValue<int> CurrentArenaId;
    DataValue<bool> EquippedArenaDecalCanColour, EquippedBannerCanColour;
    DataArray<EquippedEmote> EquippedEmotes;

private:
    void OnProfileUpdated(PublicUserProfile& profile) override;
    void RefreshExperience(const PublicUserProfile& profile);
    void RefreshEmotes(std::vector<int>& emotes);

    DESCRIBE(LocalPlayerProfileDataSource, PlayerProfileValues, DisplayPlayerId, IsDeveloper, CoinBalance,
             DiamondBalance, FormattedPlayerXP, CurrentXPLevelFraction, NextLevel, CurrentArenaId,
             EquippedArenaDecalCanColour, EquippedBannerCanColour, EquippedEmotes);
};

} // namespace Stonefray
