/*
 * Fetches news and reports what the player has read or liked. Articles and marks come in as
 * sections of a reply, and the two handlers turn them into lists and raise the news events.
 */
#include "backend/wrappers/News.h"

#include "backend/core/GameRequest.h"
#include "engine/core/Text.h"

namespace Stonefray::BackendWrapper::News {

using namespace BackendData;

void RefreshNews(Callback<> onComplete) {
    GameRequest("GetNews").Send([=](const BackendResponse& response) {
        // Applied before the callback, and its outcome is ignored.
        ApplyQuietly(response);
        onComplete();
    });
}

void UpdateNewsState(int newsId, bool isRead, bool isLiked) {
    // The marks go out as 0 or 1, not as JSON booleans.
    GameRequest("UpdateNewsState", {{"Id", newsId}, {"HasRead", int{isRead}}, {"HasLiked", int{isLiked}}})
        .Send(ApplyQuietly);
}

void HandleNewsItemUpdate(const Json& section, PlayerUpdate& update) {
    const Json& list = At(section, "list");
    // No list raises no event, while an empty list raises one with no articles.
    if (!list.is_array())
        return;
    std::vector<NewsItemData> items;
    for (const Json& entry : list)
        items.emplace_back().LoadFromGameSparks(entry);
    OnNewsItemsUpdated(items);
}

void HandleNewsStateUpdate(const Json& section, PlayerUpdate& update) {
    const Json& state = At(section, "state");
    if (!state.is_object())
        return;
    std::vector<NewsStateData> marks;
    // Marks are keyed by article id: "12" with hasRead 1 marks article 12 as read. A key that is
    // no number, or a value that is no object, is skipped.
    for (const auto& [key, entry] : state.items())
        if (const std::optional<int> id = Text::ParseInt(key); id && entry.is_object())
            marks.emplace_back().LoadFromGameSparks(*id, entry);
    OnNewsStateUpdated(marks);
}

} // namespace Stonefray::BackendWrapper::News
