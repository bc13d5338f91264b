#pragma once

// The mine's two profile sections. The map travels only when it is new: the game records each dig itself, and a
// map section makes it grow every wall again.

#include "server/Realm.h"

namespace Stonefray::Server::Mine {

/// Counts the stamina up to now, and makes a first map or replaces one that has expired; true if it made one.
bool KeepCurrent(Realm& realm, Account& account, std::int64_t now);

/// Smallest and largest side of a mine that an operator may start.
constexpr int MinimumSide = 4;
constexpr int MaximumSide = 1000;

/// Starts the player's mine afresh at this size and seed, from its entry, for an operator trying out a map; the
/// levels below it take the table's size again.
void Restart(Realm& realm, Account& account, int width, int depth, int seed, std::int64_t now);

Json MapSection(const Realm& realm, const Account& account);
Json StateSection(const Account& account);
/// Whether the map itself changed, digs aside.
bool MapChanged(const Account& before, const Account& after);

} // namespace Stonefray::Server::Mine
