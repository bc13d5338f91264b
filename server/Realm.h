#pragma once

#include "server/Options.h"
#include "server/storage/Store.h"

#include <map>
#include <memory>
#include <random>
#include <set>

namespace Stonefray {
struct GameTables;
}

namespace Stonefray::Server {

struct ConfigBundle;
class RelayedTurns;
class ResultChecker;
namespace Mine {
class GrownMaps;
}

/// What every rule may draw on: the options, the store, the tables and chance.
class Realm {
public:
    explicit Realm(Options withOptions);
    ~Realm();

    Options options;
    Store store;
    /// None in the operator's commands, which check no match.
    ResultChecker* checker = nullptr;
    /// What the relay passed on in the matches between people, which their results are checked on. None in the
    /// operator's commands.
    RelayedTurns* relayed = nullptr;
    /// The players whose games are signed in, which their friends see.
    std::set<std::string> online;
    /// The matches that this run of the server has started. The relay keeps turns only in memory, so one started by
    /// an earlier run can be taken up again only from what its devices kept.
    std::set<std::string> matchesStartedHere;
    /// By player: the time, in Unix milliseconds, from which their posts to a chat have caught up with its pace.
    std::map<std::string, std::int64_t, std::less<>> chatPace;
    std::unique_ptr<Mine::GrownMaps> grownMines;

    const GameTables& Tables() const;
    /// The same tables, to be read on other threads.
    std::shared_ptr<const GameTables> SharedTables();
    const ConfigBundle& Bundle() const { return *m_Bundle; }
    /// Switches to the bundle that the operator has published, if that has changed.
    void RefreshBundle();
    /// Puts the bundle among the downloads.
    void OfferBundle() const;

    /// None unless the short code is a plain name and the file exists.
    std::optional<std::filesystem::path> FindDownload(std::string_view shortCode) const;

    /// Both ends are included.
    int RandomInt(int min, int max);
    bool RandomChance(float chance);
    void Shuffle(std::vector<int>& ids);
    /// The games take their seed from the first 8 hex digits, which follow from the server's seed if it has one, and
    /// their packet check from the last 16, which are never foreseen.
    std::string NewMatchId();

private:
    std::filesystem::path WantedBundleFile() const;

    std::filesystem::path m_BundleFile;
    /// Held by pointer so that the tables stay out of every rule that never reads them.
    std::unique_ptr<ConfigBundle> m_Bundle;
    std::shared_ptr<const GameTables> m_SharedTables;
    std::mt19937 m_Random;
};

} // namespace Stonefray::Server
