#pragma once

// The news screen: a list of articles with a footer of links, or one article's details in its place. It rebuilds
// whenever the news changes, and keeps an open article open if the new list still has it.

#include "backend/wrappers/NewsData.h"
#include "engine/core/GameObject.h"
#include "frontend/profile/NotificationIcons.h"

namespace Stonefray {

class BasicButton;
class Image;
class Label;
class NewsDetailsComponent;
class NewsListItemComponent;

class NewsScreenController : public Component {
public:
    void Awake() override;
    void OnEnable() override { ShowNewsItems(); }
    void OnDestroy() override;

    void RefreshView() { ShowNewsItems(); }
    void ShowNewsItems();
    void ShowItemDetails(const NewsItemData& article);
    /// 0 while the list is shown.
    int ShowingItemDetails() const { return m_ShowingItemDetails; }

private:
    void OnNewsUpdated();
    void ClearChildren();

    Ref<NewsListItemComponent> m_ItemTemplate;
    Ref<GameObject> m_FooterTemplate;
    Ref<NewsDetailsComponent> m_DetailsTemplate;
    Ref<GameObject> m_ItemListRoot;
    int m_ShowingItemDetails = 0;

    DESCRIBE(NewsScreenController, Component, m_ItemTemplate, m_FooterTemplate, m_DetailsTemplate, m_ItemListRoot,
             RefreshView);
};

/// One article in the list.
class NewsListItemComponent : public Component {
public:
    void Init(NewsScreenController& controller, const NewsItemData& article);

private:
    Ref<Label> m_CategoryText, m_TitleText, m_AgeText;
    Ref<Image> m_IconImage;
    Ref<BasicButton> m_ActionButton;
    Ref<GameObject> m_NewIndicatorObject;
    int m_MessageId = 0;

    DESCRIBE(NewsListItemComponent, Component, m_CategoryText, m_TitleText, m_AgeText, m_IconImage, m_ActionButton,
             m_NewIndicatorObject);
};

/// One article in full.
class NewsDetailsComponent : public Component {
public:
    void Init(NewsScreenController& newsScreen, const NewsItemData& article);

private:
    Ref<Label> m_CategoryText, m_BodyText, m_AgeText, m_TitleText;
    Ref<Image> m_HeaderImage;
    Ref<BasicButton> m_BackButton, m_ActionButton;

    DESCRIBE(NewsDetailsComponent, Component, m_CategoryText, m_BodyText, m_AgeText, m_TitleText, m_HeaderImage,
             m_BackButton, m_ActionButton);
};

/// The game's pages elsewhere. The addresses are settings, opened in the player's browser.
class NewsListFooterComponent : public Component {
public:
    void UI_YouTube() { Open(m_VideoChannelUrl); }
    void UI_Discord() { Open(m_GroupChatUrl); }
    void UI_Reddit() { Open(m_ForumUrl); }
    void UI_Twitter() { Open(m_MicroblogUrl); }
    void UI_Facebook() { Open(m_SocialPageUrl); }

private:
    static void Open(const std::string& url);

    std::string m_VideoChannelUrl, m_GroupChatUrl, m_ForumUrl, m_MicroblogUrl, m_SocialPageUrl;

    DESCRIBE(NewsListFooterComponent, Component, m_VideoChannelUrl, m_GroupChatUrl, m_ForumUrl, m_MicroblogUrl,
             m_SocialPageUrl, UI_YouTube, UI_Discord, UI_Reddit, UI_Twitter, UI_Facebook);
};

/// The count of unread articles, on the news button.
class NotificationIconNews : public NotificationIcon {
public:
    void OnEnable() override;
    void OnDisable() override;

    DESCRIBE(NotificationIconNews, NotificationIcon);
};

} // namespace Stonefray
