#pragma once

// An account as the game reads it: the sections of a response's script data.

#include "server/Realm.h"

namespace Stonefray::Server::Profile {

/// For the login.
Json Whole(const Realm& realm, const Account& account);
/// The sections that differ. Bank and inventory list only the counts that do, since the game takes each entry for
/// a reward.
Json Changes(const Realm& realm, const Account& before, const Account& after);

Json Decks(const Account& account);
Json TutorialState(const Account& account);

/// The selected deck's cards, with zeros for its empty places.
std::vector<int> CurrentDeck(const Account& account);

} // namespace Stonefray::Server::Profile
