#pragma once

// The social screen holds the guild chat, the guild search and the friends list as tabs. Only members of a guild see
// the chat; joining a guild switches to it and leaving one switches to the friends.

#include "engine/core/Component.h"

#include <optional>
#include <string>

namespace Stonefray {

class BasicButton;
class Label;
class StonefrayUser;
class Toggle;

class SocialScreenTabController : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    void Refresh(StonefrayUser& user);

private:
    Ref<Toggle> ChatTabButton, GuildSearchTabButton, FriendsTabButton;

    /// None is a guild id too: it differs from the empty one, which is what the screen starts with.
    std::optional<std::string> m_lastGuildId = std::string();

    DESCRIBE(SocialScreenTabController, Component, ChatTabButton, GuildSearchTabButton, FriendsTabButton);
};

/// Puts the number of challenges received on its button, each time that list changes.
class SocialScreenNotificationSetter : public Component {
public:
    void Awake() override;
    void OnDestroy() override;

private:
    void Refresh();

    Ref<BasicButton> m_Button;

    DESCRIBE(SocialScreenNotificationSetter, Component, m_Button);
};

/// The heading of a section of a social list.
class SocialListSeperatorItem : public Component {
public:
    void SetTitle(const std::string& valueTerm);
    void OnLanguageChanged() { SetTitle(m_term); }

private:
    Ref<Label> m_Text;
    std::string m_term;

    DESCRIBE(SocialListSeperatorItem, Component, m_Text, SetTitle, OnLanguageChanged);
};

} // namespace Stonefray
