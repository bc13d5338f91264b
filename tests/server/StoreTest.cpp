#include "server/storage/Store.h"
#include "engine/core/Files.h"
#include "platform/LocalServer.h"
#include "server/Sessions.h"
#include "server/rules/Mine.h"
#include "server/storage/GuildRecord.h"
#include "server/storage/MatchRecord.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <random>

namespace Stonefray {
namespace {

using Server::Standing;

/// The board as it would be read whole: the highest first, ties to the earlier account, none without a rating or
/// while suspended.
std::vector<std::string> WholeBoard(const std::vector<Server::Account>& accounts) {
    std::vector<const Server::Account*> ranked;
    for (const Server::Account& account : accounts)
        if (account.rating > 0 && !account.suspended)
            ranked.push_back(&account);
    std::ranges::stable_sort(ranked, std::greater{}, [](const Server::Account* account) { return account->rating; });
    std::vector<std::string> ids;
    for (const Server::Account* account : ranked)
        ids.push_back(account->id);
    return ids;
}

TEST(Store, TheBoardReadFromItsIndexIsTheWholeBoardsWindow) {
    const ScratchFolder folder;
    Server::Store store(folder.Path());
    std::mt19937 random(11);
    std::vector<Server::Account> accounts;
    // Enough that the ties run across the blocks in which the store counts them.
    for (int index = 0; index < 1200; ++index) {
        Server::Account& account = accounts.emplace_back();
        account.id = fmt::format("P{:03}", index);
        account.displayName = fmt::format("Player {}", index);
        // Few ratings, so that most have ties; some none, and some suspended.
        account.rating = std::uniform_int_distribution(0, 12)(random) * 100;
        account.suspended = index % 37 == 5;
        store.Add(account, fmt::format("device-{:040}", index));
    }
    // Some move, some are suspended, some leave the board and some come back.
    for (int index = 0; index < 1200; index += 7) {
        Server::Account& account = accounts[static_cast<size_t>(index)];
        account.rating = std::uniform_int_distribution(0, 12)(random) * 100;
        account.suspended = index % 3 == 0;
        store.Save(account);
    }
    const std::vector<std::string> board = WholeBoard(accounts);
    ASSERT_GT(board.size(), 800u);

    const std::vector<Standing> top = store.TopPlayers(10);
    ASSERT_EQ(top.size(), 10u);
    for (size_t at = 0; at < top.size(); ++at)
        EXPECT_EQ(std::pair(top[at].id, top[at].rank), std::pair(board[at], static_cast<std::int64_t>(at + 1)));

    for (const Server::Account& account : accounts)
        for (const int count : {1, 7, 20}) {
            const std::vector<Standing> around = store.PlayersAround(account.id, count);
            const auto own = std::ranges::find(board, account.id);
            if (own == board.end()) {
                EXPECT_TRUE(around.empty()) << account.id;
                continue;
            }
            const auto at = static_cast<size_t>(own - board.begin());
            const size_t from = at - std::min(at, static_cast<size_t>((count - 1) / 2));
            const size_t to = std::min(board.size(), from + count);
            ASSERT_EQ(around.size(), to - from) << account.id << " " << count;
            for (size_t i = 0; i < around.size(); ++i) {
                EXPECT_EQ(around[i].id, board[from + i]) << account.id << " " << count;
                EXPECT_EQ(around[i].rank, static_cast<std::int64_t>(from + i + 1));
            }
        }
}

/// A database as the server left it before invitations had a table of their own: its one guild's record keeps an
/// invitation and a request to join, and its name was saved unfolded.
void WriteOlderDatabase(const std::filesystem::path& folder, std::int64_t lapses) {
    Server::Database database(folder / "server.db");
    database.Run("DROP TRIGGER standing_block_added");
    database.Run("DROP TRIGGER standing_block_removed");
    database.Run("DROP TRIGGER standing_block_moved");
    database.Run("DROP TABLE standing_blocks");
    database.Run("DROP TABLE guild_invitations");
    database.Run("DROP TABLE invite_uses");
    database.Run("DROP TRIGGER standing_added");
    database.Run("DROP TRIGGER standing_removed");
    database.Run("DROP TRIGGER standing_moved");
    database.Run("DROP TABLE standing_counts");
    database.Run("DROP INDEX guilds_by_folded_name");
    database.Run("DROP INDEX guilds_by_standing");
    database.Run("DROP INDEX accounts_by_standing");
    database.Run("ALTER TABLE guilds DROP COLUMN folded_name");
    database.Run("ALTER TABLE accounts DROP COLUMN standing");
    database.Run("PRAGMA user_version = 8");
    const std::string record =
        fmt::format(R"({{"id":"G1","name":"Élite","desc":"","invite":2,"location":1,"max_players":50,)"
                    R"("badge":{{"bg":1,"em":1,"bkCol":1,"bgCol":1,"emCol":1}},"members":{{"P1":{{"role":"leader",)"
                    R"("joined":0}}}},"requests":{{"P3":4}},"invites":{{"P2":{}}},"score":0,"nextIndex":5,)"
                    R"("lastTs":0}})",
                    lapses);
    database.Run("INSERT INTO guilds VALUES ('G1', 'Élite', 2, 1, 1, 0, ?)", record);
}

TEST(Store, AnOlderDatabaseKeepsItsPendingInvitationsAndItsGuildsNameWhateverItsCase) {
    const ScratchFolder folder;
    const std::int64_t lapses = Server::Store(folder.Path()).Now() + 3600;
    WriteOlderDatabase(folder.Path(), lapses);

    Server::Store store(folder.Path());
    const auto invitation = store.FindInvitation(Server::Invitation::FromGuild, "G1", "P2");
    ASSERT_TRUE(invitation.has_value());
    EXPECT_EQ(invitation->lapses, lapses);
    const auto request = store.FindInvitation(Server::Invitation::ToJoin, "G1", "P3");
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(request->message, 4);
    EXPECT_EQ(store.InvitationsOfGuild(Server::Invitation::FromGuild, "G1"), 1);
    ASSERT_TRUE(store.FindGuild("G1").has_value());
    EXPECT_EQ(store.FindGuild("G1")->members.size(), 1u);
    for (const char* name : {"Élite", "éLITE", "ÉLITE"})
        EXPECT_TRUE(store.IsGuildNameTaken(name)) << name;
    EXPECT_FALSE(store.IsGuildNameTaken("Elite"));
}

// A match stored before matches kept when they were found is taken to have been found as long before its end as the
// longest match lasts, so that its claims are never held to a later start than it had; one that keeps it keeps it.
TEST(Store, AnOlderMatchIsTakenToHaveBeenFoundAsEarlyAsItCouldHaveBeen) {
    const ScratchFolder folder;
    std::int64_t ends = 0;
    {
        Server::Store store(folder.Path());
        ends = store.Now() + 3600;
        store.Save(Server::MatchRecord{.id = "new", .found = ends - 100, .expires = ends});
    }
    {
        Server::Database database(folder.Path() / "server.db");
        database.Run("INSERT INTO matches VALUES ('old', ?1, json_object('id', 'old', 'expires', ?1), NULL)", ends);
        database.Run("PRAGMA user_version = 13");
    }
    Server::Store store(folder.Path());
    ASSERT_TRUE(store.FindMatch("old") && store.FindMatch("new"));
    EXPECT_EQ(store.FindMatch("old")->found, ends - 300);
    EXPECT_EQ(store.FindMatch("new")->found, ends - 100);
}

} // namespace
} // namespace Stonefray
