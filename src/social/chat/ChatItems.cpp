/*
 * Draws the rows of the guild chat from the messages they are handed. SetData keeps the metadata
 * and passes the payload text to InitPayload, which each kind of row overrides to parse it and
 * then call PerformSetup to fill the widgets. PerformSetup works from the stored payload, so the
 * chat can call it again without a new message. Rows that show an age also rewrite that text on a
 * timer in Update, after the base class has advanced the growth animation.
 */
#include "social/chat/ChatItems.h"

#include "backend/wrappers/Guild.h"
#include "data/guild/GuildPermissions.h"
#include "data/profile/StonefrayUser.h"
#include "engine/core/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "foundation/JsonWrapper.h"
#include "foundation/StringUtils.h"
#include "foundation/Translation.h"
#include "social/boards/PlayerStatsPopup.h"
#include "social/friends/ViewProfileButton.h"
#include "ui/screens/ScreenRegistry.h"
#include "ui/widgets/BasicButton.h"
#include "ui/widgets/ItemComponent.h"

namespace Stonefray {
namespace {

constexpr char Unknown[] = "unknown";
constexpr int UnknownSenderAvatarId = 7000;

/// None, with the fault logged, for a payload that does not read: the row then stays blank.
template <class Payload>
std::optional<Payload> ReadPayload(const std::string& payloadJson) {
    return JsonWrapper::Deserialize<Payload>(payloadJson);
}

std::string Plural(int count) {
    return count == 1 ? "" : "s";
}

} // namespace

// The metadata is stored first because InitPayload leads straight on to PerformSetup, which reads
// the sender and the date from it.
void BaseChatItem::SetData(const ChatData& data) {
    m_Metadata = data.metadata;
    InitPayload(data.payload);
}

void BaseChatItem::GrowIn() {
    m_Growth = 0;
    Owner().SetLocalScale(Vector3(0));
}

// m_Growth starts at 1, so a row that never had GrowIn called returns at once. With GrowSeconds at
// 0.2 and frames of 0.05 seconds the scale goes 0.25, 0.5, 0.75, 1; a GrowSeconds of 0 jumps to
// full size instead of dividing by zero.
void BaseChatItem::Update() {
    if (m_Growth >= 1)
        return;
    m_Growth = GrowSeconds > 0 ? std::min(m_Growth + Time::Delta() / GrowSeconds, 1.0f) : 1.0f;
    Owner().SetLocalScale(Vector3(m_Growth));
}

// Uses the largest unit that fits and drops the rest: 26 hours gives "1 day ago", 90 minutes "1
// hour ago". Exactly seven days is still "7 days ago". A sent time slightly ahead of now makes the
// age negative, which passes over days and hours and reads "A few seconds ago".
std::string ChatAgeText(DateTime sent, DateTime now) {
    const TimeSpan age = now - sent;
    if (age.TotalDays() > 7)
        return sent.ToString("dddd, dd MMMM yyyy");
    if (age.Days() >= 1)
        return Format("{0} day{1} ago", age.Days(), Plural(age.Days()));
    if (age.Hours() >= 1)
        return Format("{0} hour{1} ago", age.Hours(), Plural(age.Hours()));
    if (age.Minutes() <= 0)
        return age.Seconds() > 10 ? "Less than one minute ago" : "A few seconds ago";
    return Format("{0} minute{1} ago", age.Minutes(), Plural(age.Minutes()));
}

void TextChatItem::InitPayload(const std::string& payloadJson) {
    m_Payload = ReadPayload<Payload>(payloadJson);
    PerformSetup();
}

void TextChatItem::PerformSetup() {
    if (!m_Payload)
        return;
    const StonefrayUser& user = StonefrayUser::GetLocalUser();
    // The chat's filter, on the sender's device and again on the server, leaves only whole tags of the allowed kinds in
    // what a player wrote, so those are drawn.
    if (MainText) {
        MainText->SetRichText(true);
        MainText->SetText(m_Payload->text);
    }
    if (TimeText)
        TimeText->SetText(ChatAgeText(m_Metadata.Date(), DateTime::UtcNow()));
    m_RefreshTimer = 0;

    // Mirror flips whatever layout it finds, so it runs only when the side changes; at every setup
    // it would swing the row back and forth. m_FromThisPlayer starts false, so the layout as built
    // is the one for other players' messages.
    if (const bool fromThisPlayer = m_Metadata.source == user.PlayerId; fromThisPlayer != m_FromThisPlayer) {
        m_FromThisPlayer = fromThisPlayer;
        Mirror();
    }
    // Null when the player has no guild or the sender is not among its members; the name and rank
    // then read Unknown and another player's avatar falls back to UnknownSenderAvatarId.
    const GuildData::Member* sender = user.Guild() ? user.Guild()->GetPlayerData(m_Metadata.source) : nullptr;
    if (ProfileButton)
        ProfileButton->SetPlayerId(m_Metadata.source);
    if (SenderName)
        SenderName->SetText(sender ? sender->name : Unknown);
    if (SenderRank)
        SenderRank->SetText(sender && !sender->role.empty()
                                ? GetTranslationIfAvailable("TEXT_ROLE_" + Text::ToUpper(sender->role))
                                : Unknown);
    if (SenderAvatar) {
        if (m_FromThisPlayer) {
            SenderAvatar->SetAvatarId(user.Equips().AvatarId);
            SenderAvatar->SetAvatarBorderId(user.Equips().AvatarBorderId);
        } else {
            SenderAvatar->SetAvatarId(sender ? sender->avatarObj.id : UnknownSenderAvatarId);
            SenderAvatar->SetAvatarBorderId(sender ? sender->avatarObj.frame_id : AvatarImage::DefaultBorderId);
        }
    }
    if (Backing)
        Backing->SetColour(m_FromThisPlayer ? MyBackingColor : OtherBackingColor);
}

// Reflects left to right: an offset of 12 becomes -12, and an avatar with both anchors at x 0 is
// pinned at x 1. A second call restores the first layout.
void TextChatItem::Mirror() {
    if (MessageBubble) {
        const Vector2 position = MessageBubble->AnchoredPosition();
        MessageBubble->SetAnchoredPosition({-position.x, position.y});
    }
    if (SenderAvatar) {
        RectTransform& avatar = *SenderAvatar->Owner().GetComponent<RectTransform>();
        const Vector2 min = avatar.AnchorMin(), max = avatar.AnchorMax();
        avatar.SetAnchors({1 - min.x, min.y}, {1 - max.x, max.y});
        const Vector2 position = avatar.AnchoredPosition();
        avatar.SetAnchoredPosition({-position.x, position.y});
    }
}

void TextChatItem::Update() {
    BaseChatItem::Update();
    m_RefreshTimer += Time::Delta();
    // The age changes while the message does not, so only this text is rewritten, not the whole
    // row.
    if (m_RefreshTimer >= TimestampRefreshTimeSeconds && TimeText) {
        m_RefreshTimer = 0;
        TimeText->SetText(ChatAgeText(m_Metadata.Date(), DateTime::UtcNow()));
    }
}

void GuildActivityChatItem::InitPayload(const std::string& payloadJson) {
    m_Payload = ReadPayload<Payload>(payloadJson);
    PerformSetup();
}

void GuildActivityChatItem::PerformSetup() {
    if (m_SetupComplete || !m_Payload)
        return;
    m_SetupComplete = true;
    if (!ActivityText)
        return;
    const std::vector<FormatArgument> params(m_Payload->translation_params.begin(),
                                             m_Payload->translation_params.end());
    ActivityText->SetText(GetFormattedTranslationList(m_Payload->translation_term, params));
    const auto colour = std::ranges::find(ActivityColors, m_Payload->activity_type, &ColorConfig::ActivityType);
    ActivityText->SetColour(colour != ActivityColors.end() ? colour->ActivityTextColor : DefaultActivityColor);
}

void GuildJoinRequestChatItem::Start() {
    const bool mayAnswer = StonefrayUser::GetLocalUser().GetGuildPermissions().respond_to_invite;
    for (BasicButton* button : {AcceptButton.Get(), RejectButton.Get()})
        if (button)
            button->SetInputEnabled(mayAnswer);
}

void GuildJoinRequestChatItem::InitPayload(const std::string& payloadJson) {
    m_Payload = ReadPayload<Payload>(payloadJson);
    PerformSetup();
}

void GuildJoinRequestChatItem::PerformSetup() {
    if (!m_Payload)
        return;
    if (SenderName)
        SenderName->SetText(m_Payload->fromPlayerDisplayName);
    if (MessageText) {
        // Drawn as plain text, so tags in the request show as typed characters.
        MessageText->SetRichText(false);
        MessageText->SetText(m_Payload->messageText);
    }
    if (TimeText)
        TimeText->SetText(StringUtils::GetAgeText(m_Metadata.Date()));
    m_RefreshTimer = 0;
}

void GuildJoinRequestChatItem::Update() {
    BaseChatItem::Update();
    m_RefreshTimer += Time::Delta();
    if (m_RefreshTimer >= TimestampRefreshTimeSeconds && TimeText) {
        m_RefreshTimer = 0;
        TimeText->SetText(StringUtils::GetAgeText(m_Metadata.Date()));
    }
}

void GuildJoinRequestChatItem::UI_ShowProfile() {
    if (!m_Payload)
        return;
    if (PlayerStatsPopup* popup = ScreenRegistry::Instance()->GetScreen<PlayerStatsPopup>())
        popup->Show(m_Payload->fromPlayer);
}

void GuildJoinRequestChatItem::Answer(bool accept) {
    if (!m_Payload)
        return;
    // Both buttons go off before the request is sent, so that a second tap can neither repeat the
    // answer nor send the opposite one.
    for (BasicButton* button : {AcceptButton.Get(), RejectButton.Get()})
        if (button)
            button->SetInputEnabled(false);
    // The answer comes back as chat messages and a guild record, which change the list.
    BackendWrapper::Guild::ActionJoinRequest(m_Payload->fromPlayer, accept, {});
}

} // namespace Stonefray
