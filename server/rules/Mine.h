#pragma once

// The mine's two profile sections. The map travels only when it is new: the game records each dig itself, and a
// map section makes it grow every wall again.

#include "data/tables/MiningTable.h"
#include "server/Realm.h"

namespace Stonefray {
class MineMap;
}

namespace Stonefray::Server::Mine {

/// Each player's map as it was last grown, kept between digs: growing one takes far longer than judging a dig on
/// it, so a map grows again only when its size, seed, entry or blocks change.
class GrownMaps {
public:
    GrownMaps();
    ~GrownMaps();
    const MineMap& For(const std::string& playerId, const Account::MineRecord& mine, const MiningTable::Data& table);
    /// How often a map has been grown, for the tests.
    int Growths() const { return m_Growths; }

private:
    struct Grown;
    std::map<std::string, std::unique_ptr<Grown>, std::less<>> m_Maps;
    int m_Growths = 0;
};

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
