#pragma once

// The inbox: the messages that the server addresses to this player, newest first, each with its buttons. Opening it
// marks them all read. A button sends its action, takes the message away at once and plays what the server pays.

#include "data/profile/InboxMessage.h"
#include "engine/core/GameObject.h"
#include "frontend/profile/NotificationIcons.h"
#include "ui/binding/DataSource.h"

namespace Stonefray {

class BasicButton;
class InboxItemComponent;
class Label;
class StonefrayUser;

class InboxPopup : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    void Populate();
    /// Newest first; equal times keep their order.
    static void SortNewestFirst(std::vector<InboxMessage>& messages);

private:
    void OnInboxChanged(StonefrayUser&) { Populate(); }

    Ref<InboxItemComponent> ItemTemplate;
    Ref<GameObject> ItemListRoot;
    Ref<GameObject> NoMessagesContent;

    DESCRIBE(InboxPopup, Component, ItemTemplate, ItemListRoot, NoMessagesContent);
};

class InboxItemComponent : public Component {
public:
    void Populate(const InboxMessage& message);
    void Update() override;

private:
    void RunAction(const std::string& actionKey);

    Ref<Label> SubjectText, BodyText, TimeText;
    std::vector<Ref<BasicButton>> Buttons;
    InboxMessage m_message;

    DESCRIBE(InboxItemComponent, Component, SubjectText, BodyText, TimeText, Buttons);
};

/// Values that bindings may show. Nothing fills them, so they show their defaults.
struct InboxDataSource : DataSource<InboxDataSource> {
    struct InboxItemDataSource : IDataSource {
        DataValue<bool> IsRead;
        DataValue<int> Id;
        DataValue<std::string> Header, Message, Link, LinkText;
        DESCRIBE(InboxItemDataSource, IDataSource, IsRead, Id, Header, Message, Link, LinkText);
    };
    DataValue<std::string> NewestUnreadHeader, NewestUnreadMessage, NewestUnreadLink, NewestUnreadLinkText;
    DataValue<int> UnreadItemCount, NewestUnreadItemId;
    DataArray<InboxItemDataSource> Items;
    DESCRIBE(InboxDataSource, IDataSource, NewestUnreadHeader, NewestUnreadMessage, NewestUnreadLink,
             NewestUnreadLinkText, UnreadItemCount, NewestUnreadItemId, Items);
};

/// The count of unread messages, on the inbox button.
class NotificationIconInbox : public NotificationIcon {
public:
    void OnEnable() override;
    void OnDisable() override;

    DESCRIBE(NotificationIconInbox, NotificationIcon);
};

} // namespace Stonefray
