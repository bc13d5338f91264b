/*
 * Keeps the list of chat rows in step with the room of the player's own guild. ResetCache binds
 * the controller to that room, draws what the cache holds and asks the server for the gaps and for
 * anything newer. Replies and live messages alike are checked against the cache, inserted into it
 * and passed to InitMessageItem, which adds, updates or removes the row and keeps m_Items sorted
 * by message index. Update runs the pull for older messages and the automatic scrolling, steered
 * by flags that the other methods set. Sending draws no row itself; it only clears the input or
 * shows a refusal.
 */
#include "social/chat/GuildChatController.h"

#include "backend/core/BackendData.h"
#include "backend/core/GameSparksMessageCentre.h"
#include "backend/wrappers/Guild.h"
#include "data/profile/StonefrayUser.h"
#include "engine/core/Text.h"
#include "engine/input/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "foundation/Translation.h"
#include "platform/backend/BackendMessage.h"
#include "social/chat/ChatItems.h"
#include "social/chat/MessageCacher.h"

namespace Stonefray {

using BackendData::ValueAt;

namespace {

/// The cache's size: no more is worth asking for at once.
constexpr int RequestLimit = MessageCacher::MaxCacheSize;
constexpr int FramesBeforeKeepingPlace = 2;

// Gives a shared null value when the key is absent or the value is not an object, so callers test
// the result's type and need no lookup of their own. The reference otherwise points into the
// object passed in.
const Json& Member(const Json& object, std::string_view key) {
    static const Json absent;
    const auto found = object.is_object() ? object.find(key) : object.end();
    return object.is_object() && found != object.end() ? *found : absent;
}

// Both parameters are taken by value: the coroutine outlives the call, and a reference to the
// caller's temporary function would dangle by the time it resumes.
Routine AfterFrames(int frames, std::function<void()> action) {
    co_await Frames(frames);
    action();
}

} // namespace

void GuildChatController::Awake() {
    GameSparksMessageCentre::OnChatMessage.Add(this, &GuildChatController::OnChatMessage);
    GameSparksMessageCentre::OnBulkChatMessage.Add(this, &GuildChatController::OnBulkChatMessage);
    BackendWrapper::Guild::OnGuildDataChanged.Add(this, &GuildChatController::OnGuildDataChanged);
    // Leaving or being removed changes the guild id without sending a guild record.
    StonefrayUser::GetLocalUser().OnGuildDataChanged.Add(this, [this](StonefrayUser& user) {
        if (user.GuildId() != m_CurrentGuildId)
            ResetCache();
    });
}

void GuildChatController::Start() {
    ResetCache();
}

void GuildChatController::OnApplicationQuit() {
    if (Cacher)
        Cacher->Save();
}

// The events outlive this component, so a subscription left behind would call into a destroyed
// object.
void GuildChatController::OnDestroy() {
    GameSparksMessageCentre::OnChatMessage.RemoveAll(this);
    GameSparksMessageCentre::OnBulkChatMessage.RemoveAll(this);
    BackendWrapper::Guild::OnGuildDataChanged.RemoveAll(this);
    StonefrayUser::GetLocalUser().OnGuildDataChanged.RemoveAll(this);
    if (Cacher)
        Cacher->Save();
}

// Moves the chat to the guild the player is in now. The old room's cache is deleted while
// m_CurrentGuildId still names it, and the old rows go before the new ones are drawn. On the first
// call the id is still empty and nothing is deleted.
void GuildChatController::ResetCache() {
    if (!Cacher)
        return;
    if (!m_CurrentGuildId.empty())
        Cacher->DeleteCache(m_CurrentGuildId);
    m_CurrentGuildId = StonefrayUser::GetLocalUser().GuildId();
    m_CanLoadMore = true;
    m_PullDownStarted = false;
    ShowLoadingIndicator(false);
    for (const Ref<BaseChatItem>& item : std::exchange(m_Items, {}))
        if (item)
            Destroy(&item->Owner());
    if (ListContent) {
        // The children are copied to a list of their own first, so that destroying them cannot
        // disturb the collection being walked.
        std::vector<GameObject*> children;
        for (const auto& child : ListContent->Owner().Children())
            children.push_back(child.get());
        for (GameObject* child : children)
            Destroy(child);
    }

    Cacher->SetRoomId(m_CurrentGuildId);
    // A corrupt file has been deleted: the room goes on empty and is fetched whole.
    m_HasRoom = Cacher->Load() != MessageCacher::LoadResult::NoRoom;
    if (!m_HasRoom)
        return;
    for (const std::optional<ChatData>* slot : Cacher->InIndexOrder())
        if (*slot)
            InitMessageItem(**slot, false);
    // InitMessageItem may have asked for a glide to the end while the cached rows were added; a
    // freshly opened room jumps there instead.
    m_ScrollToBottom = false;
    m_SnapToBottom = true;

    if (!Cacher->MissingMessages().empty())
        BackendWrapper::Guild::GetMissingMessages(Cacher->MissingMessages(), RequestLimit,
                                                  {this, &GuildChatController::HandleReplyList});
    BackendWrapper::Guild::GetNewerMessages(Cacher->LastKnownIndex(), RequestLimit,
                                            {this, &GuildChatController::HandleReplyList});
}

void GuildChatController::HandleReplyList(const std::optional<std::vector<ChatData>>& list) {
    if (!list || !Cacher || !m_HasRoom)
        return;
    for (const ChatData& data : *list) {
        // A reply that was asked for in another room is of no use here.
        if (data.metadata.roomId != m_CurrentGuildId || Cacher->HasNewerVersion(data))
            continue;
        Cacher->InsertMessage(data);
        InitMessageItem(data, false);
    }
}

void GuildChatController::OnChatMessage(const BackendMessage& message) {
    if (ValueAt<std::string>(message.Data(), "category") == "guild")
        HandleEntry(message.Data());
}

void GuildChatController::OnBulkChatMessage(const BackendMessage& message) {
    const Json& data = message.Data();
    // Checked once for the whole batch, so one meant for another guild is dropped quietly instead
    // of logging a warning in HandleEntry for each message.
    if (ValueAt<std::string>(data, "roomId") != StonefrayUser::GetLocalUser().GuildId())
        return;
    const Json& messages = Member(data, "messages");
    if (!messages.is_array())
        return Log::Error("Unable to process deleted messages");
    for (const Json& entry : messages)
        HandleEntry(entry);
}

void GuildChatController::OnGuildDataChanged(const GuildData& guild) {
    // Looking at another guild changes nothing here: only a change of the player's own guild empties the room.
    if (StonefrayUser::GetLocalUser().GuildId() != m_CurrentGuildId)
        return ResetCache();
    if (guild.id == m_CurrentGuildId)
        for (const Ref<BaseChatItem>& item : m_Items)
            if (item)
                item->PerformSetup();
}

void GuildChatController::HandleEntry(const Json& entry) {
    const Json& metadataJson = Member(entry, "metadata");
    if (!metadataJson.is_object())
        return;
    const std::optional<ChatMetadata> metadata = ChatMetadata::FromJson(metadataJson.dump());
    if (!metadata)
        return;
    StonefrayUser& user = StonefrayUser::GetLocalUser();
    if (metadata->roomId != user.GuildId())
        return Log::Warning("Got guild message for {} but player does not belong to that guild", metadata->roomId);
    const Json& payload = Member(entry, "payload");
    if (payload.is_null())
        return Log::Error("No payload on message");
    if (!Cacher || !m_HasRoom)
        return;

    // The payload goes back to text because that is the form the rows parse, whether it comes from
    // here, the cache or a reply.
    const ChatData data{*metadata, payload.dump()};
    // A late older version must not bring back a row that a newer one has deleted.
    if (!Cacher->HasNewerVersion(data)) {
        Cacher->InsertMessage(data);
        InitMessageItem(data, true);
    }
    // The stamp is the present time, not the message's, and it is renewed even when the version
    // above was too old to use.
    user.SetLocalIntPreference(StonefrayUser::LastGuildChatMessageSeenKey,
                               static_cast<int>(DateTime::UtcNow().ToUnixSeconds()));
}

// The index identifies a message through all its versions, and ts tells which version is newer. A
// row already shown is updated or, for a deletion, removed; an equal ts changes nothing. A
// deletion with no row to remove draws nothing. Any other message gets a new row.
void GuildChatController::InitMessageItem(const ChatData& data, bool growIn) {
    const int index = data.metadata.index;
    const auto shown = std::ranges::find_if(
        m_Items, [&](const Ref<BaseChatItem>& item) { return item && item->Metadata().index == index; });
    if (shown != m_Items.end()) {
        // Only a newer version counts, so that a late older one cannot bring back what was changed or deleted.
        if (data.metadata.ts <= (*shown)->Metadata().ts)
            return;
        if (data.metadata.type == ChatMetadata::DeletedType) {
            Destroy(&(*shown)->Owner());
            m_Items.erase(shown);
        } else {
            (*shown)->SetData(data);
        }
        return;
    }
    if (data.metadata.type == ChatMetadata::DeletedType)
        return;

    // Measured before the row is added, since its height would shift the result. A player who has
    // scrolled up to read is not dragged down by a new message.
    m_ScrollToBottom = NearBottom() || ContentHeight() <= ViewportHeight();
    BaseChatItem* original = GetTemplate(data.metadata.type);
    if (!original || !ListContent)
        return Log::Error("Unknown chat type: {}", data.metadata.type);

    // Finds the first row with a higher index: with rows 3, 5 and 8 shown, message 6 lands at
    // position 2, ahead of 8. The same position serves as the sibling index, so the order on
    // screen and in m_Items must stay equal.
    const auto after = std::ranges::find_if(
        m_Items, [&](const Ref<BaseChatItem>& item) { return item && item->Metadata().index > index; });
    const int position = static_cast<int>(after - m_Items.begin());
    BaseChatItem* item = Instantiate(original, &ListContent->Owner());
    item->Owner().SetSiblingIndex(position);
    m_Items.insert(m_Items.begin() + position, Ref<BaseChatItem>(item));
    item->SetData(data);
    if (growIn)
        item->GrowIn();
    item->Owner().SetActive(true);
}

BaseChatItem* GuildChatController::GetTemplate(std::string_view type) const {
    const auto binder = std::ranges::find(ItemTemplates, type, &ChatItemBinder::Type);
    return binder != ItemTemplates.end() ? binder->Template.Get() : nullptr;
}

void GuildChatController::Update() {
    const bool pulledDown = ListContent && ListContent->AnchoredPosition().y < -LoadingSpinnerHeight;
    const bool held = Input::PointerHeld();
    // The load starts on release: while the list is still held below the threshold only the hint
    // shows. The last branch also clears the unread mark, and tells listeners only if it was set,
    // not every frame.
    if (pulledDown && m_CanLoadMore && !m_PullDownStarted && !held) {
        LoadOlderMessages();
    } else if (pulledDown && held && m_CanLoadMore) {
        if (LoadMoreHint)
            LoadMoreHint->SetActive(true);
    } else {
        if (LoadMoreHint)
            LoadMoreHint->SetActive(false);
        StonefrayUser& user = StonefrayUser::GetLocalUser();
        if (user.UnreadGuildMessages) {
            user.UnreadGuildMessages = false;
            user.InvokeGuildMessageUnreadChanged();
        }
    }

    if (!ScrollRect)
        return;
    // A finger or a turn of the wheel on the list takes it over from the automatic scrolling.
    if ((held || Input::Wheel().y != 0) && ScrollRect->Viewport().ScreenRect().Contains(Input::PointerPosition()))
        m_ScrollToBottom = m_SnapToBottom = false;
    // Repeated each frame until the player takes over, so the list stays at its end while rows are
    // laid out and replies add more. Position 0 is the bottom.
    if (m_SnapToBottom)
        ScrollRect->SetVerticalNormalizedPosition(0);
    const float content = ContentHeight();
    if (m_ScrollToBottom && content > 0) {
        // The position is a fraction of the list, so the step shrinks as the content grows. With a
        // viewport of 800, content of 4000, AutoScrollSpeed of 2 and a frame of 0.05 seconds it is
        // 0.02.
        const float step = ViewportHeight() * AutoScrollSpeed / content * Time::Delta();
        ScrollRect->SetVerticalNormalizedPosition(std::max(ScrollPosition() - step, 0.0f));
    }
    if (ScrollToBottomButton)
        ScrollToBottomButton->SetActive(!m_ScrollToBottom && content > ViewportHeight() && !NearBottom());
}

void GuildChatController::LoadOlderMessages() {
    if (!m_HasRoom || m_PullDownStarted || !m_CanLoadMore)
        return;
    // Asks for the LoadMoreCount indexes just below the first row, stopping at 0. With a count of
    // 20, a first index of 50 asks for 30 to 49 and one of 15 for 0 to 14; at 0 nothing is left
    // and pulling is switched off until the next ResetCache.
    const int first = m_Items.empty() ? 0 : m_Items.front()->Metadata().index;
    std::vector<int> indexes;
    for (int index = std::max(first - LoadMoreCount, 0); index < first; ++index)
        indexes.push_back(index);
    if (indexes.empty()) {
        m_CanLoadMore = false;
        return ShowLoadingIndicator(false);
    }
    m_PullDownStarted = true;
    ShowLoadingIndicator(true);
    m_OldContentHeight = ContentHeight();
    BackendWrapper::Guild::GetMissingMessages(indexes, LoadMoreCount, {this, &GuildChatController::OnOlderLoaded});
}

void GuildChatController::OnOlderLoaded(const std::optional<std::vector<ChatData>>& list) {
    const int count = list ? static_cast<int>(list->size()) : 0;
    if (count < LoadMoreCount)
        m_CanLoadMore = false;
    m_PullDownStarted = false;
    ShowLoadingIndicator(false);
    HandleReplyList(list);
    if (count == 0)
        return;
    // Set after HandleReplyList, because adding the rows may have turned the scroll to the bottom
    // on.
    m_ScrollToBottom = m_SnapToBottom = false;
    // The messages that the player was reading stay where they were, once the list has been laid out again.
    StartRoutine(AfterFrames(FramesBeforeKeepingPlace, [this] {
        if (ListContent) {
            // If the list was 2000 high when the load began and is 2600 now, it moves by 600, the
            // height gained.
            const Vector2 offset = ListContent->AnchoredPosition();
            ListContent->SetAnchoredPosition({offset.x, offset.y + ContentHeight() - m_OldContentHeight});
        }
    }));
}

void GuildChatController::ShowLoadingIndicator(bool shown) {
    if (LoadingIndicator)
        LoadingIndicator->SetActive(shown);
    // The shift below is relative, so a repeated call with the same state must not move the view
    // again.
    if (shown == m_IndicatorShown || !ScrollRect)
        return;
    m_IndicatorShown = shown;
    auto* view = ScrollRect->Owner().GetComponent<RectTransform>();
    const Vector2 position = view->AnchoredPosition();
    view->SetAnchoredPosition({position.x, position.y + (shown ? -LoadingSpinnerHeight : LoadingSpinnerHeight)});
    // Takes the view's move back out of the list, so the rows do not jump. With a spinner height
    // of 100 and the list pulled to -130, the view drops by 100 and the list goes to -30. The cap
    // at 0 keeps it from passing its top.
    if (shown && ListContent) {
        const Vector2 offset = ListContent->AnchoredPosition();
        ListContent->SetAnchoredPosition({offset.x, std::min(offset.y + LoadingSpinnerHeight, 0.0f)});
    }
}

void GuildChatController::UI_Send() {
    if (TextInput)
        SendTextMessage(TextInput->Text());
}

void GuildChatController::SendTextMessage(const std::string& text) {
    // One line at a time, so that a second tap does not send it twice.
    if (text.empty() || m_Sending)
        return;
    const std::string filtered = ChatMarkup::Filter(text, SupportedTags);
    // The server counts characters as the field does, but a clamped tag can lengthen the line.
    if (const int limit = TextInput ? TextInput->MaxCharacters() : 0;
        limit > 0 && Text::CharacterCount(filtered) > static_cast<size_t>(limit))
        return ShowNotice(GetFormattedTranslation("TEXT_CHAT_TOO_LONG", limit));
    ShowNotice("");
    // Keeps the line as typed, not as filtered, because OnSendAnswered compares it with the input
    // field. Until that answer arrives, no other line is sent.
    m_Sending = text;
    BackendWrapper::Guild::SendGuildMessage(Json{{"text", filtered}}, ChatMetadata::TextType,
                                            {this, &GuildChatController::OnSendAnswered});
}

void GuildChatController::OnSendAnswered(bool sent, const std::string& reason) {
    const std::string line = m_Sending.value_or("");
    // Cleared whatever the answer, so the next line can go out. After a refusal the text stays in
    // the field to be changed or sent again.
    m_Sending.reset();
    if (!sent)
        return ShowNotice(reason);
    // What the player has typed since stays.
    if (TextInput && TextInput->Text() == line)
        TextInput->SetText("");
}

void GuildChatController::ShowNotice(const std::string& text) {
    if (RefusalNoticeText)
        RefusalNoticeText->SetText(text);
    if (RefusalNotice)
        RefusalNotice->SetActive(!text.empty());
}

// Only sets the flag, and Update then glides down over several frames until the player touches the
// list; SnapToBottom jumps at once.
void GuildChatController::ForceScrollToBottom() {
    m_ScrollToBottom = true;
    if (ScrollToBottomButton)
        ScrollToBottomButton->SetActive(false);
}

void GuildChatController::SnapToBottom() {
    if (ScrollRect)
        ScrollRect->SetVerticalNormalizedPosition(0);
}

float GuildChatController::ScrollPosition() const {
    return ScrollRect ? ScrollRect->VerticalNormalizedPosition() : 0;
}

float GuildChatController::ContentHeight() const {
    return ListContent ? ListContent->Height() : 0;
}

float GuildChatController::ViewportHeight() const {
    return ScrollRect ? ScrollRect->Viewport().Height() : 0;
}

// Turns a distance in viewport heights into a fraction of the list: with MinAutoScrollOffset at
// 0.5, a viewport of 800 and content of 4000, positions below 0.1 count as near. An empty list
// gives false, which also avoids dividing by zero; InitMessageItem covers that case with its own
// height test.
bool GuildChatController::NearBottom() const {
    const float content = ContentHeight();
    return content > 0 && ScrollPosition() < MinAutoScrollOffset * ViewportHeight() / content;
}

} // namespace Stonefray
