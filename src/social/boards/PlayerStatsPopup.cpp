/*
 * Shows one player's statistics, guild and deck, with the buttons that apply to them. Show and
 * SetPlayerId choose the player and call Refresh, which clears the popup, marks it busy and sends
 * the request; OnStats fills it and starts further requests for the friend button and the guild.
 * These replies all check m_requestSerial, so those for an earlier player are dropped. SetBusy
 * decides which buttons take input, also heeding whom the player has already asked.
 */
#include "social/boards/PlayerStatsPopup.h"

#include "backend/wrappers/Friends.h"
#include "backend/wrappers/Guild.h"
#include "data/Identifiers.h"
#include "data/PlayerXP.h"
#include "data/guild/GuildData.h"
#include "data/guild/GuildPermissions.h"
#include "data/profile/StonefrayUser.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "foundation/SceneObjects.h"
#include "frontend/cards/CardVisuals.h"
#include "frontend/profile/ProfileEditors.h"
#include "social/friends/FriendsList.h"
#include "social/guild/GuildBadge.h"
#include "social/guild/GuildInfoPopup.h"
#include "ui/screens/MenuScreen.h"
#include "ui/screens/ScreenRegistry.h"
#include "ui/widgets/BasicButton.h"
#include "ui/widgets/Widgets.h"

namespace Stonefray {

using BackendWrapper::PlayerStats::PlayerStatsData;

// OnStats calls this as its last step and Refresh leaves it alone, so the values stay those of the
// last accepted reply until the next one.
void PlayerStatsPopupDataSource::Populate(const PlayerStatsData& data) {
    // The display level and the prestige badge both come from this raw level; the experience
    // itself is converted only once.
    const int rawLevel = PlayerXP::GetLevelForExp(data.player_exp);
    PlayerName.SetValue(data.display_name);
    SkillRating.SetValue(data.skill_rating);
    Level.SetValue(PlayerXP::GetDisplayLevel(rawLevel));
    PrestigeBadge.SetValue(PlayerXP::GetPrestigeBadge(rawLevel).Get());
    EquippedTitle.SetValue(data.equips.TitleId);
    EquippedAvatar.SetValue(data.equips.AvatarId);
    EquippedAvatarBorder.SetValue(data.equips.AvatarBorderId);
    EquippedHitFX.SetValue(data.equips.HitEffectsId);
    EquippedArenaDecalId.SetValue(data.equips.ArenaDecal.DecalId);
    EquippedArenaDecalData.SetValue(data.equips.ArenaDecal);
    EquippedBannerId.SetValue(data.equips.Banner.BannerId);
    EquippedBannerData.SetValue(data.equips.Banner);
}

void PlayerStatsPopup::Awake() {
    StonefrayUser::GetLocalUser().OnDetailsChanged.Add(this, &PlayerStatsPopup::OnDetailsChanged);
}

void PlayerStatsPopup::OnDestroy() {
    // Undoes the Add in Awake, so that the user's event does not call a popup that has been
    // destroyed.
    StonefrayUser::GetLocalUser().OnDetailsChanged.RemoveAll(this);
}

bool PlayerStatsPopup::IsLocalPlayer(const std::string& playerId) const {
    return playerId == StonefrayUser::GetLocalUser().PlayerId;
}

void PlayerStatsPopup::OnDetailsChanged(StonefrayUser&) {
    // Changes that come while the popup is hidden need no reload, because Show refreshes anyway.
    if (IsLocalPlayer(m_PlayerId) && m_Screen && m_Screen->IsShowing())
        Refresh(m_PlayerId);
}

void PlayerStatsPopup::Show(const std::string& playerId) {
    // An empty id stands for the local player. Refresh runs before UI_Show, so the screen opens
    // already cleared of the former player.
    m_PlayerId = playerId.empty() ? StonefrayUser::GetLocalUser().PlayerId : playerId;
    Refresh(m_PlayerId);
    if (m_Screen)
        m_Screen->UI_Show();
}

// Loads a player without opening the screen, and takes the id as given: an empty one is not
// replaced by the local player's.
void PlayerStatsPopup::SetPlayerId(const std::string& playerId) {
    m_PlayerId = playerId;
    Refresh(playerId);
}

void PlayerStatsPopup::Refresh(const std::string& forPlayerId) {
    // All that belongs to the former player goes before the request leaves, so a slow or refused
    // reply cannot leave old details under a new id. The invite and friend buttons stay hidden
    // until OnStats can judge them, while the edit button needs only the id.
    m_GuildId.clear();
    DeactivateSceneObject(m_InviteMemberButton.Get());
    DeactivateSceneObject(m_FriendRequestButton.Get());
    ActivateSceneObject(m_EditButton.Get(), IsLocalPlayer(forPlayerId));
    if (m_guildComponent)
        m_guildComponent->Refresh(nullptr, forPlayerId);
    SetRawText(m_PlayerName, "");
    SetRawText(m_PlayerLevel, "");
    SetRawText(m_PlayerSkillLevel, "");
    DestroyAllChildren(m_SectionRoot.Get(), StaticContent);
    // Each player is read from the top.
    if (ScrollView* scroll =
            m_SectionRoot ? m_SectionRoot->GetComponentInParent<ScrollView>(Search::IncludeInactive) : nullptr)
        scroll->SetVerticalNormalizedPosition(1);

    SetBusy(true);
    // Both callbacks keep this number. If another Refresh raises it from 3 to 4, success and
    // failure of request 3 are both ignored, and the busy state is left to request 4.
    const int serial = ++m_requestSerial;
    BackendWrapper::PlayerStats::GetPlayerStats(
        forPlayerId,
        {this, [this, serial, forPlayerId](const PlayerStatsData& data) { OnStats(serial, forPlayerId, data); }},
        // A refusal has been shown; the popup is usable again, though empty.
        {this, [this, serial] {
             if (serial == m_requestSerial)
                 SetBusy(false);
         }});
}

void PlayerStatsPopup::OnStats(int requestSerial, const std::string& forPlayerId, const PlayerStatsData& data) {
    if (requestSerial != m_requestSerial)
        return;
    SetBusy(false);
    const int rawLevel = PlayerXP::GetLevelForExp(data.player_exp);
    m_GuildId = data.guild_id;
    SetRawText(m_PlayerName, data.display_name);
    SetRawText(m_PlayerLevel, GetFormattedTranslation("STATS_LEVEL", PlayerXP::GetDisplayLevel(rawLevel)));
    SetRawText(m_PlayerSkillLevel, GetFormattedTranslation("STATS_SKILL_RATING", ToText(data.skill_rating, "N0")));
    SetSprite(m_PlayerPrestigeBadge.Get(), PlayerXP::GetPrestigeBadge(rawLevel));

    const StonefrayUser& user = StonefrayUser::GetLocalUser();
    // Needs three things: the shown player has no guild, the local player has one, and their
    // permissions there allow invitations. This sets only whether the button is seen; SetBusy sets
    // whether it takes input.
    ActivateSceneObject(m_InviteMemberButton.Get(),
                        m_GuildId.empty() && user.InGuild() && user.GetGuildPermissions().send_invite);
    // Whether this player asked for the friendship already, in an earlier session too, only the server knows: the
    // button waits for its word.
    if (AllowFriendRequest(m_PlayerId)) {
        // The player may have changed again by the time this answer comes, hence the second check
        // of the serial. A refusal is remembered like a sent request, so AllowFriendRequest turns
        // false and a later look at the same player skips the question.
        const auto onAnswer = [this, serial = requestSerial](bool mayAsk) {
            if (serial != m_requestSerial)
                return;
            if (!mayAsk)
                m_sentFriendRequests.insert(m_PlayerId);
            ActivateSceneObject(m_FriendRequestButton.Get(), AllowFriendRequest(m_PlayerId));
        };
        BackendWrapper::Friends::MayAskToBeFriends(m_PlayerId, {this, onAnswer});
    }

    // The statistics give the guild's id; its name, its badge and the player's role come from this
    // further request. If no guild comes back, the component is given null and shows its empty
    // state.
    if (!m_GuildId.empty())
        BackendWrapper::Guild::GetGuildData(
            m_GuildId, {this, [this, forPlayerId, serial = requestSerial](const std::optional<GuildData>& guild) {
                            if (serial == m_requestSerial && m_guildComponent)
                                m_guildComponent->Refresh(guild ? &*guild : nullptr, forPlayerId);
                        }});

    for (const auto& section : data.sections) {
        if (!m_SectionTemplate)
            break;
        PlayerStatsGroup* group = Instantiate(m_SectionTemplate.Get(), m_SectionRoot.Get());
        group->Owner().SetActive(true);
        group->SetTitle(section.title);
        for (const auto& [label, value] : section.values)
            group->AddItem(label, value);
    }
    // The deck hangs in a section of its own, which supplies the heading, and takes the place of
    // the usual items. An empty deck adds no heading either.
    if (!data.current_deck.empty() && m_SectionTemplate && m_DeckTemplate) {
        PlayerStatsGroup* group = Instantiate(m_SectionTemplate.Get(), m_SectionRoot.Get());
        group->Owner().SetActive(true);
        group->SetTitle("LABEL_CURRENT_DECK");
        PlayerStatsDeck* deck = Instantiate(m_DeckTemplate.Get(), group->ItemRoot());
        deck->Owner().SetActive(true);
        deck->Populate(data.current_deck);
    }
    MarkLayoutForRebuildAll(m_SectionRoot.Get());
    PlayerStatsPopupDataSource::Instance().Populate(data);
}

// Busy blocks every button here, but the end of it does not free them all: the invite button stays
// off once an invitation has gone to this player, and the friend button stays off while
// AllowFriendRequest says no.
void PlayerStatsPopup::SetBusy(bool busy) {
    m_busy = busy;
    ActivateSceneObject(m_LoadingOverlay, busy);
    if (m_guildComponent)
        m_guildComponent->SetBusy(busy);
    if (m_InviteMemberButton)
        m_InviteMemberButton->SetInputEnabled(!busy && !HasSentGuildInvite(m_PlayerId));
    if (m_FriendRequestButton)
        m_FriendRequestButton->SetInputEnabled(!busy && AllowFriendRequest(m_PlayerId));
    if (m_EditButton)
        m_EditButton->SetInputEnabled(!busy);
}

// Uses only what is known locally. OnStats puts the question to the server only if this is true,
// and asks here again once the answer is in.
bool PlayerStatsPopup::AllowFriendRequest(const std::string& playerId) const {
    return !IsLocalPlayer(playerId) && !FriendsList::Instance().PlayerIdIsFriend(playerId) &&
           !HasSentFriendRequest(playerId);
}

void PlayerStatsPopup::UI_SendFriendRequest() {
    SetBusy(true);
    // Copied because m_PlayerId may change while the request is under way; the answer must mark
    // the player who was asked, not the one on show by then.
    const std::string id = m_PlayerId;
    // A refusal counts as sent too: the button stays off for that player.
    BackendWrapper::Friends::SendFriendRequest(id,
                                               {this,
                                                [this, id](const std::optional<std::string>&) {
                                                    m_sentFriendRequests.insert(id);
                                                    EndBusy();
                                                }},
                                               {this, [this, id] {
                                                    m_sentFriendRequests.insert(id);
                                                    EndBusy();
                                                }});
}

void PlayerStatsPopup::UI_InvitePlayer() {
    SetBusy(true);
    const std::string id = m_PlayerId;
    // Serves success and failure alike, so a refused invitation also counts as sent. The id is
    // stored before EndBusy runs.
    const auto sent = [this, id] {
        m_sentGuildInvites.insert(id);
        EndBusy();
    };
    BackendWrapper::Guild::SendGuildInvite(StonefrayUser::GetLocalUser().GuildId(), id, {this, sent}, {this, sent});
}

void PlayerStatsPopup::UI_ShowEditPlayerDetailsPopup() {
    // Refresh hides the edit button for other players; this check holds for calls that come by
    // another way.
    if (!IsLocalPlayer(m_PlayerId))
        return;
    if (UserDetailsPopup* editor = ScreenRegistry::Instance()->GetScreen<UserDetailsPopup>())
        editor->Show();
}

void PlayerStatsGroup::SetTitle(const std::string& titleTerm) {
    SetLocalisationTermIfAvailable(m_Title.Get(), titleTerm);
}

GameObject* PlayerStatsGroup::ItemRoot() const {
    // Without a root of its own, the group's object takes the items, so AddItem and the deck still
    // have a parent.
    return m_ItemRoot ? m_ItemRoot.Get() : &Owner();
}

void PlayerStatsGroup::AddItem(const std::string& name, const std::string& value) {
    if (!m_ItemTemplate)
        return;
    PlayerStatsItem* item = Instantiate(m_ItemTemplate.Get(), ItemRoot());
    item->Owner().SetActive(true);
    item->Populate(name, value);
}

// The order matters. A text that has a translation is translated, even if it is a number;
// otherwise an integer such as 12500 is written in the N0 format, and the rest is shown as it
// came.
std::string PlayerStatsItem::FormatValue(const std::string& valueText) {
    if (HasTranslation(valueText))
        return GetTranslation(valueText);
    if (const std::optional<int> number = Text::ParseInt(valueText))
        return ToText(*number, "N0");
    return valueText;
}

void PlayerStatsItem::Populate(const std::string& labelTerm, const std::string& valueText) {
    SetLocalisationTermIfAvailable(m_Label.Get(), labelTerm);
    SetRawText(m_Value, FormatValue(valueText));
}

void PlayerStatsDeck::Populate(const OrderedMap<std::string, int>& deck) {
    // Both roots are cleared before the template is checked, so the former deck goes even when no
    // new cards can be made.
    DestroyAllChildren(TroopCardRoot.Get());
    DestroyAllChildren(BlockCardRoot.Get());
    if (!CardTemplate)
        return;
    for (const auto& [key, level] : deck) {
        // Keys are card ids as text. A key that is not a number becomes 0 and is skipped, as is a
        // level of 0: "1042" at level 3 and "x" at level 5 make one card.
        const int cardId = Text::ParseInt(key).value_or(0);
        if (cardId == 0 || level == 0)
            continue;
        // Ids that are not unit cards all go under the block root.
        GameObject* root = Identifiers::IsUnitCardLevelId(cardId) ? TroopCardRoot.Get() : BlockCardRoot.Get();
        CardVisuals* card = Instantiate(CardTemplate.Get(), root);
        card->Owner().SetActive(true);
        card->SetShowCanAffordUpgrade(false);
        card->SetShowUnlocksInArenaText(false);
        card->Populate(cardId, level);
    }
}

// Fills in the guild only if the player is found among its members. Having no guild is an ordinary
// case and passes quietly, whereas a guild that does not list the player is logged; both end in
// the empty state.
void ProfileGuildComponent::Refresh(const GuildData* guild, const std::string& forPlayerId) {
    m_currentGuildId = guild ? guild->id : "";
    const GuildData::Member* member = guild ? guild->GetPlayerData(forPlayerId) : nullptr;
    if (guild && !member)
        Log::Error("Player {} is not a member of guild {} (tag: {})", forPlayerId, guild->meta.name, guild->id);
    // Past this point guild is set too, since a member is only looked up through a guild. The
    // lines below rely on that.
    if (!member)
        return PopulateEmpty();
    // The popup's Refresh passes null for each new player, which hides these parts, so they have
    // to be switched on again here.
    ActivateSceneObject(GuildButton.Get());
    ActivateSceneObject(RoleText.Get());
    if (GuildBadge) {
        ActivateSceneObject(GuildBadge.Get());
        GuildBadge->Init(guild->meta.badge);
    }
    SetRawText(GuildNameText, guild->meta.name);
    // The role becomes part of the translation key: "leader" gives "TEXT_ROLE_LEADER". A new role
    // therefore needs a term of that form.
    SetLocalisationTermIfAvailable(RoleText.Get(), "TEXT_ROLE_" + Text::ToUpper(member->role));
}

void ProfileGuildComponent::PopulateEmpty() {
    DeactivateSceneObject(GuildButton.Get());
    DeactivateSceneObject(GuildBadge.Get());
    DeactivateSceneObject(RoleText.Get());
    // The name label is not hidden with the rest, because it carries the text for having no guild.
    SetLocalisationTermIfAvailable(GuildNameText.Get(), "TEXT_NO_GUILD");
}

void ProfileGuildComponent::UI_ShowGuild() {
    // Empty when the last Refresh was given no guild, so a press then does nothing.
    if (m_currentGuildId.empty())
        return;
    if (GuildInfoPopup* popup = ScreenRegistry::Instance()->GetScreen<GuildInfoPopup>())
        popup->Show(m_currentGuildId);
}

void ProfileGuildComponent::SetBusy(bool busy) {
    if (GuildButton)
        GuildButton->SetInputEnabled(!busy);
}

} // namespace Stonefray
