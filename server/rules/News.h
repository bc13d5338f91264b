#pragma once

// Articles that the operator publishes, and what each player has done with them. They reach the game at the login
// and when it asks; the game hides those outside their dates, and drafts from all but developers.

#include "server/Realm.h"

namespace Stonefray::Server::News {

/// The fields of an article that travel URL-encoded.
inline constexpr std::array EncodedFields{"subject", "body", "category", "more_url", "button_url"};

/// Adds the sections "newsItems" and "newsState".
void AddSections(Realm& realm, const Account& account, Json& scriptData);

/// Checks an operator's article and fills in what it leaves out: shown from now for 30 days, not a draft. Pictures
/// are the short codes of downloads.
Json Checked(const Realm& realm, Json article);

/// Puts the articles that ship with the server into the store, where they are not yet, and their pictures among the
/// downloads, each under its file name without ".png". An article that the operator has ended stays ended.
void OfferShipped(Realm& realm, const std::filesystem::path& folder);

std::string UrlEncode(std::string_view text);
/// Such as 2026-03-07T09:00:00Z.
std::string IsoTime(std::int64_t unixSeconds);

} // namespace Stonefray::Server::News
