/*
 * Shows one guild and turns the player's clicks into backend requests. Refresh asks for the
 * record, and Populate draws it with one row per member. While the popup is enabled, a change to
 * the guild calls Populate again, and a change to the player's details can move the popup to their
 * new guild or close it. The management panel of a row sends role changes and kicks, and keeps the
 * popup busy from request to reply. Permissions are tested when the buttons are drawn and again on
 * the click, because they may change in between.
 */
#include "social/guild/GuildInfoPopup.h"

#include "backend/wrappers/Guild.h"
#include "data/constants/Guild.h"
#include "data/profile/StonefrayUser.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "foundation/SceneObjects.h"
#include "foundation/Translation.h"
#include "frontend/profile/ProfileEditors.h"
#include "social/boards/PlayerStatsPopup.h"
#include "social/guild/EditGuildPopup.h"
#include "social/guild/GuildBadge.h"
#include "ui/screens/MenuScreen.h"
#include "ui/screens/ScreenRegistry.h"
#include "ui/screens/StandardPopups.h"
#include "ui/widgets/BasicButton.h"
#include "ui/widgets/ItemComponent.h"
#include "ui/widgets/Widgets.h"

#include <algorithm>

namespace Stonefray {

namespace Guild = BackendWrapper::Guild;

namespace {

StonefrayUser& User() {
    return StonefrayUser::GetLocalUser();
}

// Builds the translation key from the role: "elder" becomes TEXT_ROLE_ELDER.
std::string RoleText(const std::string& role) {
    std::string upper = role;
    // The parameter is unsigned because std::toupper is undefined for negative values other than
    // EOF, which a plain char may hold.
    std::ranges::transform(upper, upper.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return GetTranslation("TEXT_ROLE_" + upper);
}

/// What the player may do to members of this guild: nothing in any guild but their own.
const GuildPermissions::RolePermissions& PermissionsIn(const GuildData& guild) {
    return User().InGuild() && guild.id == User().GuildId() ? User().GetGuildPermissions() : GuildPermissions::None;
}

} // namespace

void GuildManagementComponent::Init(GuildInfoPopup& parent, const GuildData& guild, const GuildData::Member& member) {
    // For another guild the panel keeps its old contents. It stays out of reach there, since
    // CanManageMember is false and the row hides its manage button.
    if (!User().InGuild() || guild.id != User().GuildId())
        return;
    m_parent = &parent;
    m_guildId = guild.id;
    // A copy, because the panel acts on a later click, when the record passed in may be gone.
    m_member = member;
    SetRawText(m_NameText.Get(), member.name);
    SetRawText(m_RoleText.Get(), RoleText(member.role));
    const GuildPermissions::RolePermissions& permissions = User().GetGuildPermissions();
    const std::pair<Ref<GameObject>&, const char*> roleButtons[] = {{m_LeaderButton, Constants::GuildRole_Leader},
                                                                    {m_CoLeaderButton, Constants::GuildRole_CoLeader},
                                                                    {m_ElderButton, Constants::GuildRole_Elder},
                                                                    {m_MemberButton, Constants::GuildRole_Member}};
    // A role is offered only if the player may move this member from their present role to it.
    for (const auto& [button, role] : roleButtons)
        ActivateSceneObject(button.Get(), permissions.CanAssign(member.role, role));
    ActivateSceneObject(m_KickButton.Get(), permissions.CanKick(member.role));
}

void GuildManagementComponent::UI_AssignRole(const std::string& role) {
    // The member already has the role, so there is nothing to send.
    if (m_member.role == role)
        return UI_Hide();
    if (!User().GetGuildPermissions().CanAssign(m_member.role, role)) {
        Log::Error("User {} does not have permission to manage user {}", User().PlayerId, m_member.id);
        return UI_Hide();
    }
    // Other roles are sent at once; handing over the leadership is confirmed first. Answering no
    // sends nothing and leaves the panel open.
    if (role != Constants::GuildRole_Leader)
        return SendRole(role);
    if (auto* confirm = ScreenRegistry::Instance()->GetScreen<ConfirmPopup>())
        confirm->Show(GetFormattedTranslation("TEXT_CONFIRM_PROMOTE_TO_LEADER", m_member.name), "BUTTON_PROMOTE",
                      "BUTTON_CANCEL", {this, [this](bool yes) {
                                            if (yes)
                                                SendRole(Constants::GuildRole_Leader);
                                        }});
}

void GuildManagementComponent::SendRole(const std::string& role) {
    // Set before the request goes out, so that even a reply delivered at once clears it last.
    if (m_parent)
        m_parent->SetBusyState(true);
    // A refusal ends the wait too, or the popup would stay busy with its buttons dead.
    Guild::AssignPlayerRole(m_guildId, m_member.id, role, {this, &GuildManagementComponent::Done},
                            {this, &GuildManagementComponent::Done});
}

void GuildManagementComponent::UI_KickPlayer() {
    if (!User().GetGuildPermissions().CanKick(m_member.role)) {
        Log::Error("User {} does not have permission to kick user {}", User().PlayerId, m_member.id);
        return UI_Hide();
    }
    if (m_parent)
        m_parent->SetBusyState(true);
    Guild::KickPlayer(m_guildId, m_member.id, {this, &GuildManagementComponent::Done},
                      {this, &GuildManagementComponent::Done});
}

// Ends both requests, whether granted or refused. The new role or the missing row appears only
// when the guild's record is drawn again.
void GuildManagementComponent::Done() {
    if (m_parent)
        m_parent->SetBusyState(false);
    UI_Hide();
}

void GuildManagementComponent::UI_Hide() {
    Owner().SetActive(false);
}

bool GuildMemberDetails::CanManageMember(const GuildData::Member& member, const GuildData& guild) {
    if (member.id == User().PlayerId || !User().InGuild() || guild.id != User().GuildId())
        return false;
    const GuildPermissions::RolePermissions& permissions = User().GetGuildPermissions();
    // The member's present role in either list is enough: a role that may be kicked but not
    // reassigned still gets the manage button.
    return std::ranges::count(permissions.kick, member.role) != 0 ||
           std::ranges::count(permissions.assign_role, member.role) != 0;
}

bool GuildMemberDetails::CanManageRole(std::string_view manager, std::string_view managee) {
    const auto& order = Constants::GuildRole_Order;
    // Compares positions in the order, which runs from the lowest rank up: a managee at 0 and a
    // manager at 2 give true, equal ranks give false. An unlisted managee is found at the end,
    // past every listed role, and gives false.
    return std::ranges::find(order, managee) < std::ranges::find(order, manager);
}

// displayRank is the row's place in the sorted list, counted from 1, not a value from the record.
void GuildMemberDetails::Init(GuildInfoPopup& parent, const GuildData::Member& member, int displayRank,
                              const GuildData& guild) {
    m_playerId = member.id;
    SetRawText(m_NameText.Get(), member.name);
    SetRawText(m_RoleText.Get(), RoleText(member.role));
    SetRawText(m_SkillText.Get(), ToText(member.skill, "N0"));
    SetRawText(m_RankText.Get(), std::to_string(displayRank));
    if (m_Avatar) {
        m_Avatar->SetAvatarId(member.avatarObj.id);
        m_Avatar->SetAvatarBorderId(member.avatarObj.frame_id);
    }
    ActivateSceneObject(m_ManageButton.Get(), CanManageMember(member, guild));
    // Called for every row; the panel itself ignores guilds other than the player's own.
    if (m_ManagementPanel)
        m_ManagementPanel->Init(parent, guild, member);
}

void GuildMemberDetails::UI_ShowManagement() {
    ActivateSceneObject(m_ManagementPanel.Get(), true);
}

void GuildMemberDetails::UI_ShowPlayerStatsPopup() {
    if (m_playerId.empty())
        return;
    if (PlayerStatsPopup* popup = ScreenRegistry::Instance()->GetScreen<PlayerStatsPopup>())
        popup->Show(m_playerId);
}

void GuildInfoPopup::OnEnable() {
    // A close still pending from the last showing would otherwise shut the popup that has just
    // opened.
    m_closeWhenStill = false;
    Guild::OnGuildDataChanged.Add(this, &GuildInfoPopup::OnGuildDataChanged);
    User().OnDetailsChanged.Add(this, &GuildInfoPopup::OnDetailsChanged);
    // Also catches up on changes missed while the popup was disabled and not listening.
    Refresh();
}

void GuildInfoPopup::OnDisable() {
    Guild::OnGuildDataChanged.Remove(this, &GuildInfoPopup::OnGuildDataChanged);
    User().OnDetailsChanged.Remove(this, &GuildInfoPopup::OnDetailsChanged);
}

void GuildInfoPopup::Show(const std::string& guildId) {
    // An empty id would otherwise be asked for as it stands, and no guild has it.
    const std::string id = guildId.empty() ? User().GuildId() : guildId;
    if (id.empty())
        return;
    m_guildId = id;
    // An inactive popup is not refreshed here, since OnEnable does it. The id must therefore be
    // stored before the screen is shown.
    if (Owner().IsActive())
        Refresh();
    if (m_Screen && !m_Screen->IsShowing())
        m_Screen->UI_Show();
}

void GuildInfoPopup::SetGuildId(const std::string& guildId) {
    m_guildId = guildId;
    Refresh();
}

void GuildInfoPopup::UI_ShowPlayersGuild() {
    Show(User().GuildId());
}

void GuildInfoPopup::SetBusyState(bool busy) {
    m_busy = busy;
    for (BasicButton* button : {m_EditButton.Get(), m_LeaveButton.Get(), m_JoinButton.Get(), m_RequestJoinButton.Get()})
        if (button)
            button->SetInputEnabled(!busy);
    ActivateSceneObject(m_LoadingOverlay.Get(), busy);
    // Must come last: the loop above enables all four buttons when the wait ends, and this
    // disables the request button again if the player has already asked.
    ShowJoinRequestState();
}

void GuildInfoPopup::ShowJoinRequestState() {
    if (!m_RequestJoinButton)
        return;
    const bool asked = Guild::HasAskedToJoin(m_guildId);
    m_RequestJoinButton->SetText(asked ? "BUTTON_GUILD_REQUEST_SENT" : "BUTTON_GUILD_REQUEST_JOIN");
    if (asked)
        m_RequestJoinButton->SetInputEnabled(false);
}

void GuildInfoPopup::Refresh() {
    if (m_guildId.empty())
        return;
    m_ownGuild = m_guildId == User().GuildId();
    // Which buttons apply is unknown until the record arrives, and those of the guild shown before
    // must not act on the new id.
    for (BasicButton* button : {m_EditButton.Get(), m_LeaveButton.Get(), m_JoinButton.Get(), m_RequestJoinButton.Get()})
        ActivateSceneObject(button, false);
    SetBusyState(true);
    // The record is drawn before the busy state ends, so the overlay covers the old contents until
    // then. An empty reply leaves the texts as they were and the action buttons hidden; a failed
    // request closes the popup.
    Guild::GetGuildData(m_guildId,
                        {this,
                         [this](const std::optional<GuildData>& guild) {
                             Populate(guild);
                             SetBusyState(false);
                         }},
                        {this, &GuildInfoPopup::Close});
}

void GuildInfoPopup::Populate(const std::optional<GuildData>& guild) {
    if (!guild)
        return;
    const GuildData::Metadata& meta = guild->meta;
    const bool guildless = !User().InGuild();
    // At most one of the two join buttons shows; under any other invite policy, or for a player in
    // a guild, neither does.
    ActivateSceneObject(m_JoinButton.Get(), guildless && meta.invite == Constants::GuildInvite_Open);
    ActivateSceneObject(m_RequestJoinButton.Get(), guildless && meta.invite == Constants::GuildInvite_InviteOnly);
    ActivateSceneObject(m_EditButton.Get(), m_ownGuild && PermissionsIn(*guild).edit_guild);
    // A leader may leave only as the last member: with five members an elder sees the button and
    // the leader does not, and with one member the leader does.
    ActivateSceneObject(m_LeaveButton.Get(),
                        m_ownGuild && (User().UserRole() != Constants::GuildRole_Leader || meta.players.size() == 1));

    if (m_Badge)
        m_Badge->Init(meta.badge);
    SetRawText(m_NameText.Get(), meta.name);
    SetRawText(m_DescriptionText.Get(), meta.desc);
    SetRawText(m_ScoreText.Get(), ToText(meta.score, "N0"));
    SetRawText(m_MembersText.Get(), Format("{0}/{1}", meta.players.size(), meta.max_players));
    SetRawText(m_LocationText.Get(), GetTranslation(meta.LocationString()));
    SetRawText(m_IdText.Get(), "#" + guild->id);
    SetRawText(m_TypeText.Get(), GetTranslationIfAvailable(GuildData::GetInvitePolicyString(meta.invite)));

    GameObject* templateObject = m_MemberTemplate ? &m_MemberTemplate->Owner() : nullptr;
    // Populate runs again on every change, so the rows of the last run go first. The template
    // survives as the source of the new ones.
    DestroyAllChildrenExcept(m_MemberListRoot.Get(), templateObject);
    if (!templateObject)
        return;
    // Pointers into the record, which outlives this call; the rows are filled before it returns.
    std::vector<const GuildData::Member*> members;
    for (const auto& [id, member] : meta.players)
        members.push_back(&member);
    // Highest skill first, with ties left in the order of the record. Skills 300, 500 and 500 give
    // the two 500s ranks 1 and 2 and the 300 rank 3, so equal skills do not share a rank.
    std::ranges::stable_sort(members, std::greater{}, &GuildData::Member::skill);
    int rank = 0;
    for (const GuildData::Member* member : members) {
        GuildMemberDetails* row = Instantiate(m_MemberTemplate.Get(), m_MemberListRoot.Get());
        row->Owner().SetActive(true);
        row->Init(*this, *member, ++rank, *guild);
    }
}

void GuildInfoPopup::OnGuildDataChanged(const GuildData& guild) {
    // The event may concern a guild other than the one on show.
    if (guild.id == m_guildId) {
        // Worked out again before drawing, because Populate reads it for the edit and leave
        // buttons and the player may have joined or left since the last Refresh.
        m_ownGuild = m_guildId == User().GuildId();
        Populate(guild);
    }
}

void GuildInfoPopup::OnDetailsChanged(StonefrayUser& user) {
    // Relies on the value remembered from before the change. Comparing with the player's guild now
    // would miss that they have just left the one on show.
    if (!m_ownGuild)
        return;
    if (!user.InGuild())
        return Close();
    // Other changes to the player's details, with the guild unchanged, need no new request.
    if (user.GuildId() != m_guildId)
        SetGuildId(user.GuildId());
}

void GuildInfoPopup::Close() {
    // A screen ignores a close while it animates, and news such as a removal may come in the middle of one.
    m_closeWhenStill = true;
    // Tries at once; if the screen is animating, the flag stays set and a later Update closes it.
    Update();
}

void GuildInfoPopup::Update() {
    if (!m_closeWhenStill || !m_Screen || m_Screen->IsAnimating())
        return;
    // Cleared first, so that one request closes the screen once.
    m_closeWhenStill = false;
    m_Screen->UI_Close();
}

// Success closes the popup; a refusal leaves it open with its buttons working again. UI_Join
// follows the same pattern.
void GuildInfoPopup::UI_LeaveGuild() {
    SetBusyState(true);
    Guild::LeaveGuild({this,
                       [this] {
                           SetBusyState(false);
                           Close();
                       }},
                      {this, [this] { SetBusyState(false); }});
}

void GuildInfoPopup::UI_Join() {
    SetBusyState(true);
    Guild::JoinGuild(m_guildId,
                     {this,
                      [this] {
                          SetBusyState(false);
                          Close();
                      }},
                     {this, [this] { SetBusyState(false); }});
}

// Sends nothing yet: the request goes out from the message popup, which then calls
// ShowJoinRequestState on this one.
void GuildInfoPopup::UI_RequestJoin() {
    if (auto* popup = ScreenRegistry::Instance()->GetScreen<RequestGuildInvitePopup>())
        popup->Show(m_guildId);
}

void GuildInfoPopup::UI_Edit() {
    if (auto* popup = ScreenRegistry::Instance()->GetScreen<EditGuildPopup>())
        popup->Show(m_guildId);
}

void ShowLocalPlayerGuildInfoPopup::UI_ShowLocalPlayerGuildInfo() {
    if (!User().InGuild())
        return;
    if (auto* popup = ScreenRegistry::Instance()->GetScreen<GuildInfoPopup>())
        popup->Show(User().GuildId());
}

// The listener goes in before the prefilled text is checked, so that a verdict on that text can
// reach the send button.
void RequestGuildInvitePopup::Awake() {
    if (m_Validator)
        m_Validator->OnValidate.Add(this, &RequestGuildInvitePopup::OnValidate);
    if (m_MessageField)
        m_MessageField->SetText(GetTranslation("TEXT_GUILD_INVITE_PREFILL"));
    if (m_Validator && m_MessageField)
        m_Validator->OnTextUpdated(m_MessageField->Text());
}

void RequestGuildInvitePopup::OnEnable() {
    // Sets the button from the present verdict at each opening; without a validator it stays
    // disabled.
    OnValidate(m_Validator && m_Validator->IsValid());
}

void RequestGuildInvitePopup::OnDestroy() {
    if (m_Validator)
        m_Validator->OnValidate.RemoveAll(this);
}

// Besides taking the validator's verdict, this serves as the switch that UI_Send uses to block the
// button.
void RequestGuildInvitePopup::OnValidate(bool valid) {
    if (m_SendButton)
        m_SendButton->SetInputEnabled(valid);
}

void RequestGuildInvitePopup::Show(const std::string& guildId) {
    m_guildId = guildId;
    if (m_Screen)
        m_Screen->UI_Show();
}

void RequestGuildInvitePopup::UI_Send() {
    if (!m_Validator || !m_Validator->IsValid() || !m_MessageField)
        return;
    // Blocks a second send while the first is under way. Success enables the button again, because
    // the same popup serves the next request; failure asks the validator instead, since the text
    // may have been edited during the wait.
    OnValidate(false);
    Guild::SendGuildJoinRequest(m_guildId, m_MessageField->Text(),
                                {this,
                                 [this] {
                                     OnValidate(true);
                                     // The info popup may still be open behind this one, with a
                                     // button that offers to ask.
                                     if (auto* info = ScreenRegistry::Instance()->GetScreen<GuildInfoPopup>())
                                         info->ShowJoinRequestState();
                                     if (m_Screen)
                                         m_Screen->UI_Close();
                                 }},
                                {this, [this] { OnValidate(m_Validator && m_Validator->IsValid()); }});
}

} // namespace Stonefray
