#pragma once

// The guild chat: the messages of the player's own guild's room as a list, oldest at the top. They come from the
// room's cache file, from the backend's replies for what is newer or missing, and as pushed messages to every member.
// The panel sends the player's text, loads older messages when the list is pulled down, follows new messages down
// while the player is near the bottom, and clears the unread mark while it is on screen.

#include "data/guild/ChatData.h"
#include "data/guild/ChatMarkup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"

namespace Stonefray {

class BackendMessage;
class BaseChatItem;
class InputField;
class Label;
class MessageCacher;
class RectTransform;
class ScrollView;
class StonefrayUser;
struct GuildData;

class GuildChatController : public Component {
public:
    struct ChatItemBinder {
        std::string Type;
        Ref<BaseChatItem> Template;
        DESCRIBE_RECORD(ChatItemBinder, Type, Template);
    };

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    /// Quitting may not destroy the scene, and the cache is saved as it goes.
    void OnApplicationQuit() override;

    /// Sends what the player typed, through the markup filter. Their message shows when the backend sends it back; the
    /// field keeps it until the server has taken it, and shows why if it is refused.
    void SendTextMessage(const std::string& text);
    /// Sends what the input holds.
    void UI_Send();
    void ForceScrollToBottom();
    void SnapToBottom();

    BaseChatItem* GetTemplate(std::string_view type) const;
    /// The items shown, in ascending index.
    const std::vector<Ref<BaseChatItem>>& Items() const { return m_Items; }
    bool IsLoadingOlder() const { return m_PullDownStarted; }
    bool CanLoadMore() const { return m_CanLoadMore; }

    /// The room is that of this guild, which is none without one.
    void ResetCache();
    /// As a pull of the list does.
    void LoadOlderMessages();

private:
    void OnChatMessage(const BackendMessage& message);
    void OnBulkChatMessage(const BackendMessage& message);
    void OnGuildDataChanged(const GuildData& guild);
    void HandleEntry(const Json& entry);
    void HandleReplyList(const std::optional<std::vector<ChatData>>& list);
    void OnOlderLoaded(const std::optional<std::vector<ChatData>>& list);
    void InitMessageItem(const ChatData& data, bool growIn);
    void ShowLoadingIndicator(bool shown);
    void OnSendAnswered(bool sent, const std::string& reason);
    /// Hidden when empty.
    void ShowNotice(const std::string& text);
    /// 0 at the bottom and 1 at the top.
    float ScrollPosition() const;
    float ContentHeight() const;
    float ViewportHeight() const;
    bool NearBottom() const;

    Ref<MessageCacher> Cacher;
    std::vector<ChatItemBinder> ItemTemplates;
    float LoadingSpinnerHeight = 180;
    float MinAutoScrollOffset = 0.1f;
    float AutoScrollSpeed = 2;
    int LoadMoreCount = 20;
    std::vector<ChatTextTag> SupportedTags = ChatMarkup::StandardTags();
    Ref<ScrollView> ScrollRect;
    Ref<RectTransform> ListContent;
    Ref<GameObject> ScrollToBottomButton, LoadMoreHint, LoadingIndicator;
    /// Emptied once the server has taken its line; a line that it refuses stays, and the notice says why.
    Ref<InputField> TextInput;
    Ref<GameObject> RefusalNotice;
    Ref<Label> RefusalNoticeText;

    std::vector<Ref<BaseChatItem>> m_Items;
    bool m_ScrollToBottom = false, m_SnapToBottom = false;
    std::string m_CurrentGuildId;
    bool m_HasRoom = false;
    bool m_PullDownStarted = false;
    bool m_IndicatorShown = false;
    float m_OldContentHeight = 0;
    bool m_CanLoadMore = true;
    /// The line that waits for the server's answer, as typed.
    std::optional<std::string> m_Sending;

    DESCRIBE(GuildChatController, Component, Cacher, ItemTemplates, LoadingSpinnerHeight, MinAutoScrollOffset,
             AutoScrollSpeed, LoadMoreCount, SupportedTags, ScrollRect, ListContent, ScrollToBottomButton, LoadMoreHint,
             LoadingIndicator, TextInput, RefusalNotice, RefusalNoticeText, SendTextMessage, UI_Send,
             ForceScrollToBottom, SnapToBottom);
};

} // namespace Stonefray
