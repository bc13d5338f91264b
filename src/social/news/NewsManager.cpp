/*
 * Holds the news shown to the player and the number still unread, in a feed kept apart from the
 * component so that the static getters work without one. Refresh asks the backend, at most once
 * per interval. Items and read states come back through two separate events: the first filters,
 * sorts and replaces the list, the second marks its items and counts the unread. LoadSprite serves
 * pictures from files and remembers them in the same feed.
 */
#include "social/news/NewsManager.h"

#include "backend/wrappers/News.h"
#include "data/profile/StonefrayUser.h"
#include "engine/core/EngineLocal.h"
#include "engine/core/Files.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"

namespace Stonefray {
namespace {

struct NewsFeed {
    // None until the first items arrive, which differs from an empty list, where nothing is to be
    // shown.
    std::optional<std::vector<NewsItemData>> items;
    int unreadCount = 0;
    /// Real time of the last refresh sent; the first few seconds after the start count as just refreshed.
    double lastRefreshTime = 0;
    Event<> newsUpdated;
    Event<int> unreadCountChanged;
    // Owns the decoded pictures; LoadSprite hands out plain pointers into it.
    OrderedMap<std::string, std::unique_ptr<Sprite>> sprites;
    Ref<NewsManager> instance;
};

NewsFeed& Feed() {
    return EngineLocal<NewsFeed>();
}

/// A start or end that does not read counts as the earliest moment there is.
DateTime OrEarliest(const std::optional<DateTime>& time) {
    return time.value_or(DateTime());
}

} // namespace

NewsManager* NewsManager::Instance() {
    NewsFeed& feed = Feed();
    // Looked up again on each call until one is found; none if no scene holds a manager.
    if (!feed.instance)
        feed.instance = Scenes::Find<NewsManager>();
    return feed.instance.Get();
}

const std::optional<std::vector<NewsItemData>>& NewsManager::NewsItems() {
    return Feed().items;
}

int NewsManager::UnreadNewsCount() {
    return Feed().unreadCount;
}

Event<>& NewsManager::NewsUpdated() {
    return Feed().newsUpdated;
}

Event<int>& NewsManager::UnreadNewsCountChanged() {
    return Feed().unreadCountChanged;
}

void NewsManager::Awake() {
    Scenes::MakePersistent(Owner());
    BackendWrapper::News::OnNewsItemsUpdated.Add(this, &NewsManager::OnNewsItemsUpdated);
    BackendWrapper::News::OnNewsStateUpdated.Add(this, &NewsManager::OnNewsStateUpdated);
}

void NewsManager::OnDestroy() {
    BackendWrapper::News::OnNewsItemsUpdated.RemoveAll(this);
    BackendWrapper::News::OnNewsStateUpdated.RemoveAll(this);
}

void NewsManager::Refresh(Callback<> onComplete) {
    NewsFeed& feed = Feed();
    // A call that comes too soon is dropped whole, and its onComplete is never run.
    if (Time::Realtime() - feed.lastRefreshTime < RefreshIntervalSeconds)
        return;
    // Noted when sending and not on the reply, so a slow answer does not let further requests
    // through.
    feed.lastRefreshTime = Time::Realtime();
    // Unowned, and it fetches the feed anew, so it needs no living manager. The caller hears
    // before the general event.
    BackendWrapper::News::RefreshNews(Callback<>::Unowned([onComplete] {
        onComplete();
        Feed().newsUpdated();
    }));
}

// Both ends count as inside the period. Developers also see drafts and items without a readable
// start, but a missing end becomes the earliest moment, already past, so such an item stays hidden
// for them too.
bool NewsManager::ShouldShowItem(const NewsItemData& item, bool isDeveloper, DateTime nowUtc) {
    const std::optional<DateTime> start = item.StartTime();
    const std::optional<DateTime> end = item.EndTime();
    if (!isDeveloper && (item.m_Draft || !start || !end))
        return false;
    return OrEarliest(start) <= nowUtc && nowUtc <= OrEarliest(end);
}

void NewsManager::SortItemList(std::vector<NewsItemData>& items) {
    // Whole ticks, compared as 64-bit numbers: a strict weak order, as a sort needs.
    const auto key = [](const NewsItemData& item) {
        const std::optional<DateTime> start = item.StartTime();
        // False sorts before true, so items with a start lead, and negated ticks put the newest
        // first. Starts of 5, none and 9 give (false, -5), (true, 0) and (false, -9), hence the
        // order 9, 5, none. Equal keys keep the order they came in.
        return std::pair{!start.has_value(), start ? -start->Ticks() : 0};
    };
    std::ranges::stable_sort(items, std::less{}, key);
}

// Writes IsRead on each item and returns how many are unread. An item without a state counts as
// unread: of three items, with one state read and one not, two are unread.
int NewsManager::UpdateNotificationCounts(std::vector<NewsItemData>& items, const std::vector<NewsStateData>& states) {
    int unread = 0;
    for (NewsItemData& item : items) {
        const auto state = std::ranges::find(states, item.m_Id, &NewsStateData::m_Id);
        item.IsRead = state != states.end() && state->m_HasRead;
        unread += !item.IsRead;
    }
    return unread;
}

Sprite* NewsManager::LoadSprite(const std::filesystem::path& filePath) {
    if (filePath.empty())
        return nullptr;
    auto& sprites = Feed().sprites;
    // Only successes are remembered, so a file that was missing or did not decode is tried again
    // on the next call.
    if (const auto* known = sprites.Find(filePath.string()))
        return known->get();
    const std::optional<std::string> bytes = Files::Read(filePath);
    std::unique_ptr<Sprite> sprite = bytes ? Sprite::Decode(*bytes) : nullptr;
    if (!sprite)
        return nullptr;
    return sprites.Set(filePath.string(), std::move(sprite)).get();
}

void NewsManager::OnNewsItemsUpdated(const std::vector<NewsItemData>& items) {
    const bool isDeveloper = StonefrayUser::GetLocalUser().IsDeveloper;
    const DateTime now = DateTime::UtcNow();
    std::vector<NewsItemData> shown;
    // Judged against the time of arrival, with one moment for the whole batch.
    for (const NewsItemData& item : items)
        if (ShouldShowItem(item, isDeveloper, now))
            shown.push_back(item);
    SortItemList(shown);
    // Replaced in one move before the event, so listeners find the finished list.
    Feed().items = std::move(shown);
    Feed().newsUpdated();
}

void NewsManager::OnNewsStateUpdated(const std::vector<NewsStateData>& states) {
    NewsFeed& feed = Feed();
    // States are matched against the items held now; without items there is nothing to count, so
    // the number is 0.
    feed.unreadCount = feed.items ? UpdateNotificationCounts(*feed.items, states) : 0;
    feed.unreadCountChanged(feed.unreadCount);
}

} // namespace Stonefray
