/*
 * Draws the shared news list under one root object, and swaps it for a single article and back. A
 * news update rebuilds the view from the manager's list; a click on an entry marks the article and
 * then opens either a browser page or the details, whose back button returns to the list. Both
 * views are copies of templates and begin by clearing the root. Pictures arrive through callbacks,
 * so those test what they hold before touching it.
 */
#include "social/news/NewsScreen.h"

#include "backend/wrappers/News.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/SceneObjects.h"
#include "foundation/Translation.h"
#include "platform/services/Browser.h"
#include "social/news/NewsManager.h"
#include "ui/screens/ToastManager.h"
#include "ui/widgets/BasicButton.h"
#include "ui/widgets/Widgets.h"

namespace Stonefray {
namespace {

/// Shows the picture once it is on the device; a picture that cannot be fetched leaves what the template shows.
void ShowPicture(Component& owner, Image* image,
                 void (NewsItemData::*getPath)(Callback<const std::filesystem::path&>) const,
                 const NewsItemData& article) {
    if (!image)
        return;
    (article.*getPath)({&owner, [image = Ref<Image>(image)](const std::filesystem::path& path) {
                            // The path may come after a rebuild has destroyed the entry, so the
                            // image is held as a Ref and tested again here.
                            if (Sprite* sprite = NewsManager::LoadSprite(path); sprite && image)
                                SetSprite(image.Get(), sprite);
                        }});
}

// Clearing first drops the listeners an earlier Init left, so that one click runs one action.
void OnClick(BasicButton& button, Component& owner, std::function<void()> action) {
    auto& listeners = button.OnClickedEvent().Listeners;
    listeners.Clear();
    listeners.Add(&owner, [action = std::move(action)](const Variant&) { action(); });
}

} // namespace

// Listens from Awake to OnDestroy and not just while enabled, so a hidden screen is rebuilt too.
// The event is static and outlives the screen, hence the removal in OnDestroy.
void NewsScreenController::Awake() {
    NewsManager::NewsUpdated().Add(this, &NewsScreenController::OnNewsUpdated);
}

void NewsScreenController::OnDestroy() {
    NewsManager::NewsUpdated().RemoveAll(this);
}

void NewsScreenController::ShowNewsItems() {
    m_ShowingItemDetails = 0;
    ClearChildren();
    if (const auto& items = NewsManager::NewsItems(); items && m_ItemTemplate)
        for (const NewsItemData& article : *items) {
            NewsListItemComponent* entry = Instantiate(m_ItemTemplate.Get(), m_ItemListRoot.Get());
            entry->Owner().SetActive(true);
            entry->Init(*this, article);
        }
    // At the foot, where a player looks for links, and alone when there is no news yet.
    if (m_FooterTemplate)
        Instantiate(m_FooterTemplate.Get(), m_ItemListRoot.Get())->SetActive(true);
    MarkLayoutForRebuildAll(m_ItemListRoot.Get());
}

void NewsScreenController::ShowItemDetails(const NewsItemData& article) {
    m_ShowingItemDetails = article.m_Id;
    ClearChildren();
    if (!m_DetailsTemplate)
        return;
    NewsDetailsComponent* details = Instantiate(m_DetailsTemplate.Get(), m_ItemListRoot.Get());
    details->Owner().SetActive(true);
    details->Init(*this, article);
    MarkLayoutForRebuildAll(m_ItemListRoot.Get());
}

void NewsScreenController::OnNewsUpdated() {
    // Read before the rebuild, since ShowNewsItems sets the id back to 0. With article 7 open, the
    // list is built first and then replaced by the new copy of 7; if 7 has gone, the list stays.
    const int showing = m_ShowingItemDetails;
    ShowNewsItems();
    if (const auto& items = NewsManager::NewsItems(); items && showing != 0)
        if (const auto article = std::ranges::find(*items, showing, &NewsItemData::m_Id); article != items->end())
            ShowItemDetails(*article);
}

// The templates may sit under the same root as their copies, so they are spared; destroying one
// would leave later rebuilds nothing to copy.
void NewsScreenController::ClearChildren() {
    std::vector<Ref<GameObject>> kept;
    for (const Ref<GameObject>& keep :
         {Ref<GameObject>(m_ItemTemplate ? &m_ItemTemplate->Owner() : nullptr), m_FooterTemplate,
          Ref<GameObject>(m_DetailsTemplate ? &m_DetailsTemplate->Owner() : nullptr)})
        if (keep)
            kept.push_back(keep);
    DestroyAllChildren(m_ItemListRoot.Get(), kept);
}

void NewsListItemComponent::Init(NewsScreenController& controller, const NewsItemData& article) {
    m_MessageId = article.m_Id;
    SetRawText(m_TitleText, article.GetTitle());
    SetRawText(m_CategoryText, article.GetCategory());
    SetRawText(m_AgeText, article.GetAgeText());
    ShowPicture(*this, m_IconImage, &NewsItemData::GetIconImageFilePath, article);
    ActivateSceneObject(m_NewIndicatorObject, !article.IsRead);
    if (!m_ActionButton)
        return;
    m_ActionButton->SetText(GetTranslation(article.m_MoreURL.empty() ? "BUTTON_READ_MORE" : "BUTTON_OPEN"));
    // Holds a copy of the article, because the manager's list may be replaced before the click,
    // and a Ref to the controller, which may be gone by then.
    OnClick(*m_ActionButton, *this, [this, controller = Ref<NewsScreenController>(&controller), article] {
        BackendWrapper::News::UpdateNewsState(m_MessageId, true, false);
        DeactivateSceneObject(m_NewIndicatorObject);
        if (!article.m_MoreURL.empty())
            Browser::Instance().Open(article.m_MoreURL);
        else if (controller)
            controller->ShowItemDetails(article);
    });
}

void NewsDetailsComponent::Init(NewsScreenController& newsScreen, const NewsItemData& article) {
    SetRawText(m_TitleText, article.GetTitle());
    SetRawText(m_BodyText, article.GetBody());
    SetRawText(m_CategoryText, article.GetCategory());
    SetRawText(m_AgeText, article.GetAgeText());
    ShowPicture(*this, m_HeaderImage, &NewsItemData::GetHeaderImageFilePath, article);
    if (m_BackButton)
        OnClick(*m_BackButton, *this, [screen = Ref<NewsScreenController>(&newsScreen)] {
            if (screen)
                screen->ShowNewsItems();
        });
    if (!m_ActionButton)
        return;
    // An empty label keeps the template's text, while an empty address hides the button.
    if (!article.m_DetailsButtonLabel.empty())
        m_ActionButton->SetText(article.m_DetailsButtonLabel);
    ActivateSceneObject(m_ActionButton.Get(), !article.m_DetailsButtonUrl.empty());
    OnClick(*m_ActionButton, *this, [url = article.m_DetailsButtonUrl] { Browser::Instance().Open(url); });
}

// The page opens outside the game, where a player may not see it at once, so the game says where it went.
void NewsListFooterComponent::Open(const std::string& url) {
    const bool opened = Browser::Instance().Open(url);
    std::string_view host = url;
    // Cuts the address down to its host for the notice: first the scheme with the 3 characters
    // after it, then everything from the next slash. Without a slash, find gives npos and substr
    // keeps the whole rest.
    if (const size_t scheme = host.find("://"); scheme != std::string_view::npos)
        host.remove_prefix(scheme + 3);
    host = host.substr(0, host.find('/'));
    if (ToastManager::Toast* notice = ToastManager::Instance()->AddToastWithAvatar(
            GetFormattedTranslation(opened ? "TOAST_NEWS_LINK_OPENED" : "TOAST_NEWS_LINK_NO_BROWSER", host), 0, 0)) {
        notice->ShowAvatar = false;
        notice->Icon = Resources::Find<Sprite>("Icons/Info");
    }
}

void NotificationIconNews::OnEnable() {
    // The event reports only later changes, so the current count is fetched first. Adding here and
    // removing in OnDisable keeps an icon that is enabled again from listening twice.
    SetCount(NewsManager::UnreadNewsCount());
    NewsManager::UnreadNewsCountChanged().Add(this, &NotificationIconNews::SetCount);
}

void NotificationIconNews::OnDisable() {
    NewsManager::UnreadNewsCountChanged().RemoveAll(this);
}

} // namespace Stonefray
