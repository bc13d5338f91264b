#pragma once

// The rows of the guild chat: a player's text, a line of guild activity, and a request to join that members with
// the right may answer. The chat hands each its message, and a newer version of it later; a row never talks to the
// cache.

#include "data/guild/ChatData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "foundation/JsonFields.h"

namespace Stonefray {

class AvatarImage;
class BasicButton;
class Image;
class Label;
class RectTransform;
class ViewProfileButton;

class BaseChatItem : public Component {
public:
    const ChatMetadata& Metadata() const { return m_Metadata; }
    void SetData(const ChatData& data);
    /// Draws the row again, as when the members' names or ranks have changed.
    virtual void PerformSetup() {}
    /// A live message starts small and grows to its size.
    void GrowIn();
    void Update() override;

protected:
    virtual void InitPayload(const std::string& payloadJson) {}

    ChatMetadata m_Metadata;
    float GrowSeconds = 0.2f;
    float m_Growth = 1;

    DESCRIBE(BaseChatItem, Component, GrowSeconds);
};

/// "2 hours ago", or the date once it is more than a week old.
std::string ChatAgeText(DateTime sent, DateTime now);

class TextChatItem : public BaseChatItem {
public:
    struct Payload {
        std::string text;
        JSON_FIELDS(text);
    };

    void PerformSetup() override;
    void Update() override;

private:
    void InitPayload(const std::string& payloadJson) override;
    /// The player's own messages stand on the other side.
    void Mirror();

    float TimestampRefreshTimeSeconds = 30;
    Color MyBackingColor, OtherBackingColor;
    Ref<RectTransform> MessageBubble;
    Ref<AvatarImage> SenderAvatar;
    /// A tap on the sender's face shows their statistics.
    Ref<ViewProfileButton> ProfileButton;
    Ref<Label> MainText, SenderName, SenderRank, TimeText;
    Ref<Image> Backing;

    bool m_FromThisPlayer = false;
    float m_RefreshTimer = 0;
    std::optional<Payload> m_Payload;

    DESCRIBE(TextChatItem, BaseChatItem, TimestampRefreshTimeSeconds, MyBackingColor, OtherBackingColor, MessageBubble,
             SenderAvatar, ProfileButton, MainText, SenderName, SenderRank, TimeText, Backing);
};

class GuildActivityChatItem : public BaseChatItem {
public:
    struct Payload {
        std::string activity_type;
        std::string translation_term;
        std::vector<std::string> translation_params;
        JSON_FIELDS(activity_type, translation_term, translation_params);
    };
    struct ColorConfig {
        std::string ActivityType;
        Color ActivityTextColor;
        DESCRIBE_RECORD(ColorConfig, ActivityType, ActivityTextColor);
    };

    void PerformSetup() override;

private:
    void InitPayload(const std::string& payloadJson) override;

    std::vector<ColorConfig> ActivityColors;
    Color DefaultActivityColor = Color::White();
    Ref<Label> ActivityText;

    std::optional<Payload> m_Payload;
    bool m_SetupComplete = false;

    DESCRIBE(GuildActivityChatItem, BaseChatItem, ActivityColors, DefaultActivityColor, ActivityText);
};

class GuildJoinRequestChatItem : public BaseChatItem {
public:
    struct Payload {
        std::string fromPlayer;
        std::string fromPlayerDisplayName;
        int fromPlayerAvatarId = 7000;
        std::string messageText;
        JSON_FIELDS(fromPlayer, fromPlayerDisplayName, fromPlayerAvatarId, messageText);
    };

    void Start() override;
    void Update() override;
    void PerformSetup() override;
    void UI_Accept() { Answer(true); }
    void UI_Reject() { Answer(false); }
    /// Shows the player who asks in the statistics popup.
    void UI_ShowProfile();

private:
    void InitPayload(const std::string& payloadJson) override;
    void Answer(bool accept);

    float TimestampRefreshTimeSeconds = 1;
    Ref<Label> SenderName, MessageText, TimeText;
    Ref<BasicButton> AcceptButton, RejectButton;

    float m_RefreshTimer = 0;
    std::optional<Payload> m_Payload;

    DESCRIBE(GuildJoinRequestChatItem, BaseChatItem, TimestampRefreshTimeSeconds, SenderName, MessageText, TimeText,
             AcceptButton, RejectButton, UI_Accept, UI_Reject, UI_ShowProfile);
};

} // namespace Stonefray
