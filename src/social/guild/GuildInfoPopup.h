#pragma once

// The popup of one guild: its badge, texts and members ranked by skill. A guildless player joins an open guild here or
// asks to join one that takes requests; a member leaves; and members whose role allows it change other members' roles
// or remove them. Nothing changes here: every action is a request, and the record that its reply brings redraws the
// popup.

#include "data/guild/GuildData.h"
#include "data/guild/GuildPermissions.h"
#include "engine/core/Component.h"

namespace Stonefray {

class AvatarImage;
class BasicButton;
class GuildBadgeComponent;
class GuildInfoPopup;
class InputField;
class Label;
class MenuScreen;
class NameValidator;
class StonefrayUser;

/// A member's management panel: the roles that the player may give them, and the kick.
class GuildManagementComponent : public Component {
public:
    void Init(GuildInfoPopup& parent, const GuildData& guild, const GuildData::Member& member);
    void UI_AssignRole(const std::string& role);
    void UI_KickPlayer();
    void UI_Hide();

private:
    void SendRole(const std::string& role);
    void Done();

    Ref<GameObject> m_LeaderButton, m_CoLeaderButton, m_ElderButton, m_MemberButton, m_KickButton;
    Ref<Label> m_NameText, m_RoleText;

    Ref<GuildInfoPopup> m_parent;
    std::string m_guildId;
    GuildData::Member m_member;

    DESCRIBE(GuildManagementComponent, Component, m_LeaderButton, m_CoLeaderButton, m_ElderButton, m_MemberButton,
             m_KickButton, m_NameText, m_RoleText, UI_AssignRole, UI_KickPlayer, UI_Hide);
};

/// One row of the member list.
class GuildMemberDetails : public Component {
public:
    void Init(GuildInfoPopup& parent, const GuildData::Member& member, int displayRank, const GuildData& guild);
    void UI_ShowManagement();
    /// Shows the member's statistics.
    void UI_ShowPlayerStatsPopup();

    /// Only in the player's own guild, never for themselves, and only for a role that they may kick or change.
    static bool CanManageMember(const GuildData::Member& member, const GuildData& guild);
    /// The managee ranks below the manager.
    static bool CanManageRole(std::string_view manager, std::string_view managee);

    const std::string& PlayerId() const { return m_playerId; }

private:
    Ref<Label> m_NameText, m_RoleText, m_SkillText, m_RankText;
    Ref<AvatarImage> m_Avatar;
    Ref<GameObject> m_ManageButton;
    Ref<GuildManagementComponent> m_ManagementPanel;
    std::string m_playerId;

    DESCRIBE(GuildMemberDetails, Component, m_NameText, m_RoleText, m_SkillText, m_RankText, m_Avatar, m_ManageButton,
             m_ManagementPanel, UI_ShowManagement, UI_ShowPlayerStatsPopup);
};

class GuildInfoPopup : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    /// An empty id shows the player's own guild, and nothing for a player without one.
    void Show(const std::string& guildId);
    void UI_ShowPlayersGuild();
    void UI_LeaveGuild();
    void UI_Join();
    void UI_RequestJoin();
    void UI_Edit();
    void SetBusyState(bool busy);
    /// Once the player has asked to join, the button says so and cannot ask again.
    void ShowJoinRequestState();

    const std::string& GuildId() const { return m_guildId; }
    void SetGuildId(const std::string& guildId);
    bool Busy() const { return m_busy; }

private:
    void Refresh();
    void Populate(const std::optional<GuildData>& guild);
    void OnGuildDataChanged(const GuildData& guild);
    void OnDetailsChanged(StonefrayUser& user);
    void Close();

    Ref<MenuScreen> m_Screen;
    Ref<GameObject> m_LoadingOverlay;
    Ref<BasicButton> m_LeaveButton, m_EditButton, m_JoinButton, m_RequestJoinButton;
    Ref<GuildBadgeComponent> m_Badge;
    Ref<Label> m_NameText, m_DescriptionText, m_ScoreText, m_MembersText, m_LocationText, m_IdText, m_TypeText;
    Ref<GuildMemberDetails> m_MemberTemplate;
    Ref<GameObject> m_MemberListRoot;

    std::string m_guildId;
    bool m_ownGuild = false;
    bool m_busy = false;
    bool m_closeWhenStill = false;

    DESCRIBE(GuildInfoPopup, Component, m_Screen, m_LoadingOverlay, m_LeaveButton, m_EditButton, m_JoinButton,
             m_RequestJoinButton, m_Badge, m_NameText, m_DescriptionText, m_ScoreText, m_MembersText, m_LocationText,
             m_IdText, m_TypeText, m_MemberTemplate, m_MemberListRoot, UI_ShowPlayersGuild, UI_LeaveGuild, UI_Join,
             UI_RequestJoin, UI_Edit, Busy);
};

/// For a button: the player's own guild, if they have one.
class ShowLocalPlayerGuildInfoPopup : public Component {
public:
    void UI_ShowLocalPlayerGuildInfo();

    DESCRIBE(ShowLocalPlayerGuildInfoPopup, Component, UI_ShowLocalPlayerGuildInfo);
};

/// Asks a guild that takes requests to let the player in, with a message that its members read.
class RequestGuildInvitePopup : public Component {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    void Show(const std::string& guildId);
    void UI_Send();

private:
    void OnValidate(bool valid);

    Ref<NameValidator> m_Validator;
    Ref<BasicButton> m_SendButton;
    Ref<InputField> m_MessageField;
    Ref<MenuScreen> m_Screen;
    std::string m_guildId;

    DESCRIBE(RequestGuildInvitePopup, Component, m_Validator, m_SendButton, m_MessageField, m_Screen, UI_Send);
};

} // namespace Stonefray
