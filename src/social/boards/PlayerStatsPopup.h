#pragma once

// Any player's public profile: name, level, rating, statistics that the server composes, the current deck and the
// guild. From it the player may ask that player to be a friend or to join their guild, or edit their own profile.
// Only the reply to the latest request is shown, so that quick taps from row to row never mix two players.

#include "backend/wrappers/PlayerStats.h"
#include "engine/core/GameObject.h"
#include "ui/binding/PlayerProfileDataSource.h"

#include <set>

namespace Stonefray {

class BasicButton;
class CardVisuals;
class Image;
class Label;
class MenuScreen;
class PlayerStatsDeck;
class PlayerStatsGroup;
class PlayerStatsItem;
class ProfileGuildComponent;
class GuildBadgeComponent;
class StonefrayUser;
struct GuildData;

struct PlayerStatsPopupDataSource : PlayerProfileDataSource<PlayerStatsPopupDataSource> {
    void Populate(const BackendWrapper::PlayerStats::PlayerStatsData& data);

    DESCRIBE(PlayerStatsPopupDataSource, PlayerProfileValues);
};

class PlayerStatsPopup : public Component {
public:
    void Awake() override;
    void OnDestroy() override;

    /// An empty id shows the local player.
    void Show(const std::string& playerId);
    const std::string& PlayerId() const { return m_PlayerId; }
    void SetPlayerId(const std::string& playerId);
    void Refresh(const std::string& forPlayerId);
    void SetBusy(bool busy);
    bool IsBusy() const { return m_busy; }

    bool AllowFriendRequest(const std::string& playerId) const;
    bool HasSentFriendRequest(const std::string& id) const { return m_sentFriendRequests.contains(id); }
    bool HasSentGuildInvite(const std::string& id) const { return m_sentGuildInvites.contains(id); }

    void UI_SendFriendRequest();
    void UI_InvitePlayer();
    void UI_ShowEditPlayerDetailsPopup();

    /// What a reply shows; one that answers an earlier request than the latest is dropped.
    void OnStats(int requestSerial, const std::string& forPlayerId,
                 const BackendWrapper::PlayerStats::PlayerStatsData& data);

private:
    void OnDetailsChanged(StonefrayUser& user);
    bool IsLocalPlayer(const std::string& playerId) const;
    void EndBusy() { SetBusy(false); }

    Ref<MenuScreen> m_Screen;
    Ref<GameObject> m_LoadingOverlay;
    Ref<BasicButton> m_EditButton;
    Ref<Image> m_PlayerPrestigeBadge;
    Ref<Label> m_PlayerName, m_PlayerLevel, m_PlayerSkillLevel;
    Ref<PlayerStatsGroup> m_SectionTemplate;
    Ref<PlayerStatsDeck> m_DeckTemplate;
    Ref<GameObject> m_SectionRoot;
    std::vector<Ref<GameObject>> StaticContent;
    Ref<BasicButton> m_InviteMemberButton, m_FriendRequestButton;
    Ref<ProfileGuildComponent> m_guildComponent;

    std::string m_PlayerId;
    std::string m_GuildId;
    std::set<std::string> m_sentFriendRequests, m_sentGuildInvites;
    bool m_busy = false;
    int m_requestSerial = 0;

    DESCRIBE(PlayerStatsPopup, Component, m_Screen, m_LoadingOverlay, m_EditButton, m_PlayerPrestigeBadge, m_PlayerName,
             m_PlayerLevel, m_PlayerSkillLevel, m_SectionTemplate, m_DeckTemplate, m_SectionRoot, StaticContent,
             m_InviteMemberButton, m_FriendRequestButton, m_guildComponent, UI_SendFriendRequest, UI_InvitePlayer,
             UI_ShowEditPlayerDetailsPopup);
};

/// One titled section of statistics.
class PlayerStatsGroup : public Component {
public:
    void SetTitle(const std::string& titleTerm);
    void AddItem(const std::string& name, const std::string& value);
    /// Where a deck goes, below the title.
    GameObject* ItemRoot() const;

private:
    Ref<Label> m_Title;
    Ref<PlayerStatsItem> m_ItemTemplate;
    Ref<GameObject> m_ItemRoot;

    DESCRIBE(PlayerStatsGroup, Component, m_Title, m_ItemTemplate, m_ItemRoot);
};

class PlayerStatsItem : public Component {
public:
    /// A value that is a term is translated; one that is a whole number gets thousands separators.
    static std::string FormatValue(const std::string& valueText);
    void Populate(const std::string& labelTerm, const std::string& valueText);

private:
    Ref<Label> m_Label, m_Value;

    DESCRIBE(PlayerStatsItem, Component, m_Label, m_Value);
};

/// The cards of a deck: troops and spells in one row, blocks in the other.
class PlayerStatsDeck : public Component {
public:
    void Populate(const OrderedMap<std::string, int>& deck);

private:
    Ref<CardVisuals> CardTemplate;
    Ref<GameObject> TroopCardRoot, BlockCardRoot;

    DESCRIBE(PlayerStatsDeck, Component, CardTemplate, TroopCardRoot, BlockCardRoot);
};

/// The player's guild and role, or that there is none.
class ProfileGuildComponent : public Component {
public:
    void Refresh(const GuildData* guild, const std::string& forPlayerId);
    void PopulateEmpty();
    void SetBusy(bool busy);
    /// Opens the guild's popup on the guild shown.
    void UI_ShowGuild();

private:
    Ref<GuildBadgeComponent> GuildBadge;
    Ref<BasicButton> GuildButton;
    Ref<Label> RoleText, GuildNameText;
    std::string m_currentGuildId;

    DESCRIBE(ProfileGuildComponent, Component, GuildBadge, GuildButton, RoleText, GuildNameText, UI_ShowGuild);
};

} // namespace Stonefray
