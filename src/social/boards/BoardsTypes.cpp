/*
 * Makes the leaderboard, statistics, news and inbox types known to the engine in a single call.
 * Image, Label, GuildBadge and the scroll tweener are included because Leaderboard.h only
 * forward-declares their types.
 */
#include "engine/core/Types.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frontend/HubTypes.h"
#include "frontend/cards/CardVisuals.h"
#include "social/boards/Leaderboard.h"
#include "social/boards/PlayerStatsPopup.h"
#include "social/guild/GuildBadge.h"
#include "social/news/InboxPopup.h"
#include "social/news/NewsManager.h"
#include "social/news/NewsScreen.h"
#include "ui/binding/DataSourceTypes.h"
#include "ui/screens/MenuScreen.h"
#include "ui/scroll/FixedScrollRectTweener.h"
#include "ui/widgets/BasicButton.h"

namespace Stonefray {

// A new component of these screens has to be added to this list, and a new data source to the one
// below it.
void RegisterBoardsAndNewsTypes() {
    RegisterTypes<LeaderboardController, LeaderboardEntry, PlayerStatsPopup, PlayerStatsGroup, PlayerStatsItem,
                  PlayerStatsDeck, ProfileGuildComponent, NewsManager, NewsScreenController, NewsListItemComponent,
                  NewsDetailsComponent, NewsListFooterComponent, NotificationIconNews, InboxPopup, InboxItemComponent,
                  NotificationIconInbox>();
    RegisterDataSources<PlayerStatsPopupDataSource, InboxDataSource>();
}

} // namespace Stonefray
