#pragma once

// The news feed: the articles that may be shown now, newest first, and how many of them the player has not read.
// Articles and marks arrive in the sections of any reply, the login's among them, so the manager lives in the first
// scene and across scene loads; without one those sections are not even read. What it holds is shared by every
// instance.

#include "backend/wrappers/NewsData.h"
#include "engine/core/GameObject.h"

namespace Stonefray {

class Sprite;

class NewsManager : public Component {
public:
    /// Another refresh within this much real time is not sent.
    static constexpr double RefreshIntervalSeconds = 5.0;

    /// The first one in the loaded scenes; none if there is none. It is never created here.
    static NewsManager* Instance();

    /// None until the first list has arrived.
    static const std::optional<std::vector<NewsItemData>>& NewsItems();
    static int UnreadNewsCount();
    /// The list changed, or a refresh came back.
    static Event<>& NewsUpdated();
    /// After every set of marks, with the new count.
    static Event<int>& UnreadNewsCountChanged();

    /// Asks the server for the news again, at most once in the interval; onComplete runs only for a request sent.
    void Refresh(Callback<> onComplete = {});

    /// An ordinary player sees only finished articles whose dates both read; a developer also sees drafts, and an
    /// article whose start does not read counts as started.
    static bool ShouldShowItem(const NewsItemData& item, bool isDeveloper, DateTime nowUtc);
    /// Newest first; those whose start does not read come last, in the order they came.
    static void SortItemList(std::vector<NewsItemData>& items);
    /// Gives the number left unread.
    static int UpdateNotificationCounts(std::vector<NewsItemData>& items, const std::vector<NewsStateData>& states);

    /// A picture from the device; none if the file is missing or is no PNG or JPEG. Kept for as long as the game
    /// runs, since images hold on to it.
    static Sprite* LoadSprite(const std::filesystem::path& filePath);

    void Awake() override;
    void OnDestroy() override;

private:
    void OnNewsItemsUpdated(const std::vector<NewsItemData>& items);
    void OnNewsStateUpdated(const std::vector<NewsStateData>& states);

    DESCRIBE(NewsManager, Component);
};

} // namespace Stonefray
