// The profile's guild, inbox and server-driven popups.

#include "data/guild/GuildData.h"
#include "data/profile/StonefrayUser.h"

#include "data/GlobalConfig.h"
#include "data/ServerClock.h"
#include "data/constants/Guild.h"
#include "data/guild/GuildPermissions.h"
#include "engine/core/JsonLimits.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/Text.h"

#include <nlohmann/json.hpp>

namespace Stonefray {

namespace {
struct ChatMessageData {
    struct Metadata {
        std::string source;
        /// Milliseconds since 1970.
        std::int64_t ts = 0;
        JSON_FIELDS(source, ts);
    };

    std::optional<Metadata> metadata;
    JSON_FIELDS(metadata);
};
} // namespace

// A player can get data for other guilds too; only an update for the player's own guild replaces
// the stored one.
void StonefrayUser::OnUserGuildDataUpdated(const GuildData& guild) {
    if (guild.id == GuildId())
        SetGuild(guild);
}

// No guild, no entry in the guild's member list and a blank role all give GuildRole_None, so
// GetGuildPermissions has a role name to look up in each case.
std::string StonefrayUser::UserRole() const {
    const GuildData::Member* member = InGuild() ? Guild()->GetPlayerData(PlayerId) : nullptr;
    return member && !member->role.empty() ? member->role : Constants::GuildRole_None;
}

const GuildPermissions::RolePermissions& StonefrayUser::GetGuildPermissions() const {
    return GlobalConfig::Instance()->GetRolePermissions(UserRole());
}

// The flag only rises here. Once it is set, further messages return early, so the event marks the
// change from read to unread and does not repeat per message. Messages without metadata and the
// player's own never raise it.
void StonefrayUser::OnChatMessage(const Json& messageData) {
    const auto metadata = JsonSerializer::ReadOrDefault<ChatMessageData>(messageData).metadata;
    if (UnreadGuildMessages || !metadata || metadata->source == PlayerId)
        return;
    // The stamp is cut from milliseconds to whole seconds before the comparison: 5999 becomes 5,
    // so a last-seen time of 5 counts that message as seen.
    UnreadGuildMessages = GetLastGuildMessageSeenTime() < metadata->ts / 1000;
    if (UnreadGuildMessages)
        InvokeGuildMessageUnreadChanged();
}

// The list is the whole inbox: a message absent from it disappears, and OnInboxItemsChanged then
// drops its mark.
void StonefrayUser::OnInboxItemsUpdated(const std::vector<InboxMessage>& messages) {
    m_inbox.clear();
    for (const InboxMessage& message : messages)
        m_inbox.Set(message.id, message);
    OnInboxItemsChanged();
}

// A message whose id is already held changes nothing and raises no event.
void StonefrayUser::OnNewInboxMessage(const InboxMessage& message) {
    if (m_inbox.Contains(message.id))
        return;
    m_inbox.Set(message.id, message);
    OnInboxItemsChanged();
}

// Marks are pruned before the events go out, so a listener that asks for the unread count finds
// marks and messages in step.
void StonefrayUser::OnInboxItemsChanged() {
    UpdateInboxMessageStates();
    InvokeInboxChanged();
    InvokeInboxUnreadCountChanged();
}

// Drops the marks of messages that are gone, which keeps the saved list from growing forever. It
// saves only if something was dropped.
void StonefrayUser::UpdateInboxMessageStates() {
    if (std::erase_if(m_inboxMessageState, [&](const MessageState& mark) { return !m_inbox.Contains(mark.id); }) != 0)
        SaveInboxMessageState();
}

// A message without a mark counts as unread.
bool StonefrayUser::IsMessageRead(std::string_view id) const {
    const auto mark = std::ranges::find(m_inboxMessageState, id, &MessageState::id);
    return mark != m_inboxMessageState.end() && mark->seen;
}

// Counts over the messages, not the marks: five messages of which two are marked as seen give 3.
int StonefrayUser::GetUnreadInboxMessageCount() const {
    return static_cast<int>(
        std::ranges::count_if(m_inbox, [&](const auto& entry) { return !IsMessageRead(entry.first); }));
}

// Updates an existing mark instead of adding a second one, since IsMessageRead looks only at the
// first mark with the id.
void StonefrayUser::MarkInboxMessageAsRead(const std::string& id) {
    if (const auto mark = std::ranges::find(m_inboxMessageState, id, &MessageState::id);
        mark != m_inboxMessageState.end())
        mark->seen = true;
    else
        m_inboxMessageState.push_back({id, true});
    SaveInboxMessageState();
    InvokeInboxUnreadCountChanged();
}

// The strings are taken by value because a caller may pass the id held in the very message that
// Remove destroys, and the Outbox still needs it afterwards.
void StonefrayUser::ActionInboxMessage(std::string id, std::string action,
                                       const Callback<const PlayerRewardUpdate&>& onComplete) {
    m_inbox.Remove(id);
    Outbox.ActionInboxMessage(id, action, onComplete);
    InvokeInboxChanged();
}

void StonefrayUser::LoadInboxMessageState() {
    // Text that is not JSON reads as no marks.
    Json stored;
    if (const std::string text = Preferences::GetString(InboxStateKey); !text.empty()) {
        try {
            stored = ReadJson(text);
        } catch (const JsonRefused& refusal) {
            Log::Warning("The saved marks of the inbox are unreadable: {}", refusal.what());
        }
    }
    m_inboxMessageState = JsonSerializer::ReadOrDefault<std::vector<MessageState>>(stored);
}

void StonefrayUser::SaveInboxMessageState() const {
    Preferences::SetString(InboxStateKey, JsonSerializer::Write(m_inboxMessageState).dump());
}

// The first match in the order of Popups wins. With a max_show_count of 3, a popup can appear at
// counts 0, 1 and 2. The pointer leads into Popups, so it must not be kept across a change to that
// list.
const ForcedPopupMetadata* StonefrayUser::GetPopupForPlacement(std::string_view placement) const {
    const auto isHere = [&](const std::string& listed) { return Text::EqualsIgnoreCase(listed, placement); };
    for (const ForcedPopupMetadata& popup : Popups)
        if (std::ranges::any_of(popup.placements, isHere) && popup.dismissed == 0 &&
            popup.show_count < popup.max_show_count &&
            ServerClock::ServerUTCSecondsUnixTime() >= popup.next_show_time &&
            CurrentSessionLength().TotalSeconds() >= static_cast<double>(popup.session_delay_seconds))
            return &popup;
    return nullptr;
}

// The local copy changes at once, so GetPopupForPlacement holds the popup back without waiting for
// the backend. Shown at 10000 with a cooldown of 3600, it is due again at 13600.
void StonefrayUser::SetShown(const std::string& popupId) {
    for (ForcedPopupMetadata& popup : Popups) {
        if (popup.id == popupId) {
            ++popup.show_count;
            popup.next_show_time = ServerClock::ServerUTCSecondsUnixTime() + popup.cooldown_seconds;
        }
    }
    Outbox.SetPopupShown(popupId);
}

void StonefrayUser::SetDismissed(const std::string& popupId) {
    for (ForcedPopupMetadata& popup : Popups)
        if (popup.id == popupId)
            popup.dismissed = 1;
    Outbox.SetPopupDismissed(popupId);
}

} // namespace Stonefray
