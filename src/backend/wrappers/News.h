#pragma once

#include "backend/core/Replies.h"
#include "backend/wrappers/NewsData.h"

namespace Stonefray::BackendWrapper::News {

inline thread_local Event<const std::vector<NewsItemData>&> OnNewsItemsUpdated;
inline thread_local Event<const std::vector<NewsStateData>&> OnNewsStateUpdated;

/// News is not worth an error: these show none, and the callback runs either way.
void RefreshNews(Callback<> onComplete);
void UpdateNewsState(int newsId, bool isRead, bool isLiked);

void HandleNewsItemUpdate(const Json& section, PlayerUpdate& update);
void HandleNewsStateUpdate(const Json& section, PlayerUpdate& update);

} // namespace Stonefray::BackendWrapper::News
