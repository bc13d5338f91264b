/*
 * Checks the news, the inbox, the rating board and player statistics through two clients of one
 * test server. Operator commands put articles and gifts in place, and a later login or event shows
 * what the players get. Several tests restart the server between an action and its check, to prove
 * that the result was stored. The fixture logs in only the first player; a test that needs the
 * second one's account logs it in itself.
 */
#include "support/TestServer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Stonefray {
namespace {

class SocialBoards : public testing::Test {
protected:
    // By default asks for one entry around the player plus the first hundred; an includeFirst of 0
    // leaves that field out of the request. The social form names the other player as a friend
    // although the two never became friends, so the server's own record must decide.
    BackendResponse Board(TestClient& client, bool social = false, int entryCount = 1, int includeFirst = 100) {
        BackendRequest request("AroundMeLeaderboardRequest");
        request.Set("leaderboardShortCode", "EloLeaderboard").Set("entryCount", entryCount);
        if (includeFirst > 0)
            request.Set("includeFirst", includeFirst);
        if (social)
            request.Set("social", true).Set("friendIds", Json::array({other.Id()})).Set("dontErrorOnNotSocial", true);
        return client.Send(request);
    }

    // An entry without an id becomes an empty string, so it shows up as a mismatch in the
    // comparison instead of throwing.
    static std::vector<std::string> IdsOf(const Json& entries) {
        std::vector<std::string> ids;
        for (const Json& entry : entries)
            ids.push_back(entry.value("userId", ""));
        return ids;
    }

    // Logs in again to see the inbox as it is now. No message and several messages both give an
    // empty string, so a caller that gets an id knows there was exactly one.
    std::string OnlyMessageId() {
        const Json messages = player.LogIn()["inbox"]["messages"];
        return messages.size() == 1 ? messages[0]["id"].get<std::string>() : "";
    }

    TestServer server;
    TestClient player{server};
    // A folder of its own makes this client a different account from the first.
    TestClient other{server, server.Folder() / "other"};
    Json start = player.LogIn();
};

TEST_F(SocialBoards, TheLoginBringsTheShippedNewsWithPicturesToDownload) {
    const Json& list = start["newsItems"]["list"];
    ASSERT_GE(list.size(), 3);
    for (const Json& article : list) {
        EXPECT_NE(article["id"], 0);
        EXPECT_EQ(article["draft"], false);
        // A raw space would show that the text was sent as written.
        EXPECT_THAT(article["subject"].get<std::string>(), testing::Not(testing::HasSubstr(" "))) << "not URL-encoded";
        // The article holds short codes, not addresses; each must resolve through the same lookup
        // as other downloads, to an address that ends with that name.
        for (const char* picture : {"icon", "header"}) {
            const BackendResponse reply =
                player.Send(BackendRequest("GetDownloadableRequest").Set("shortCode", article[picture]));
            EXPECT_FALSE(reply.HasErrors()) << article[picture];
            EXPECT_THAT(reply.Text("url"), testing::EndsWith(article[picture].get<std::string>()));
        }
    }
    EXPECT_EQ(start["newsState"]["state"], Json::object());
}

TEST_F(SocialBoards, ReadNewsStaysReadThroughARestart) {
    const int id = start["newsItems"]["list"][0]["id"];
    const Json reply = player.Do("UpdateNewsState", {{"Id", id}, {"HasRead", 1}, {"HasLiked", 0}});
    // The state is keyed by the article's id as text, so article 7 is found under "7".
    EXPECT_EQ(reply["newsState"]["state"][std::to_string(id)], Json({{"hasRead", 1}, {"hasLiked", 0}}));
    EXPECT_FALSE(reply.contains("newsItems"));

    server.Restart();
    player.connection.Reset();
    EXPECT_EQ(player.LogIn()["newsState"]["state"][std::to_string(id)]["hasRead"], 1);
    // What one player has read must not show for another.
    EXPECT_EQ(other.LogIn()["newsState"]["state"], Json::object());
    // No article has this id, and the server refuses to keep a state for it.
    EXPECT_TRUE(player.SendEvent("UpdateNewsState", {{"Id", 999}, {"HasRead", 1}, {"HasLiked", 0}}).HasErrors());
}

TEST_F(SocialBoards, TheOperatorsArticleTravelsEncodedAndEndsWhenTakenDown) {
    const std::string posted = server.Admin(
        {"news", R"({"subject": "Two & two", "body": "50% off+", "category": "Shop", "icon": "news-brawl-icon",
                     "more_url": "https://example.org/a b"})"});
    ASSERT_THAT(posted, testing::StartsWith("news "));
    // Skips the five characters of "news " to reach the number: "news 12" gives 12.
    const int id = std::stoi(posted.substr(5));
    const Json list = player.LogIn()["newsItems"]["list"];
    const auto article = std::ranges::find_if(list, [&](const Json& each) { return each["id"] == id; });
    ASSERT_NE(article, list.end());
    // Every reserved character travels as its percent code: the space as %20, the ampersand as
    // %26, and below a literal plus as %2B, which a form decoder would otherwise read as a space.
    EXPECT_EQ((*article)["subject"], "Two%20%26%20two");
    EXPECT_EQ((*article)["body"], "50%25%20off%2B");
    EXPECT_EQ((*article)["more_url"], "https%3A%2F%2Fexample.org%2Fa%20b");
    EXPECT_EQ((*article)["draft"], false);

    server.Admin({"news-end", std::to_string(id)});
    // One article fewer than before: ending the operator's article leaves the shipped ones in
    // place.
    EXPECT_EQ(player.LogIn()["newsItems"]["list"].size(), list.size() - 1);
}

TEST_F(SocialBoards, AnArticleThatPointsOutsideItsPlaceIsRefused) {
    // The literals need a delimiter of their own, because the script link contains a parenthesis
    // followed by a quote, which would end a plain raw string. The cases are a path out of the
    // folder, an unknown picture, two links of other schemes, a start that is no date, and a
    // missing subject.
    const std::vector<std::string> articles{
        R"~({"subject": "s", "body": "b", "icon": "../server.db"})~",
        R"~({"subject": "s", "body": "b", "header": "missing.png"})~",
        R"~({"subject": "s", "body": "b", "more_url": "javascript:alert(1)"})~",
        R"~({"subject": "s", "body": "b", "button_url": "file:///etc/passwd"})~",
        R"~({"subject": "s", "body": "b", "start": "next Tuesday"})~",
        R"~({"body": "b"})~",
    };
    for (const std::string& article : articles)
        EXPECT_THROW(server.Admin({"news", article}), std::exception) << article;
    // Compares the whole list after all refusals, so that an article stored before its error was
    // found would show.
    EXPECT_EQ(player.LogIn()["newsItems"], start["newsItems"]);
}

TEST_F(SocialBoards, AnInboxGiftPaysOnceAlsoAfterARestart) {
    server.Admin({"inbox-gift", player.Id(), "A gift", "For you", "gems", "25"});
    const std::string id = OnlyMessageId();
    ASSERT_FALSE(id.empty());
    // The balance may lack an entry for gems, which counts as 0; the claim must then bring it to
    // exactly 25.
    const int gems = start["bankUpdate"].value("gems", 0);
    EXPECT_EQ(player.Do("ActionInboxItem", {{"Id", id}, {"Action", "claim"}})["bankUpdate"]["gems"], gems + 25);
    EXPECT_TRUE(player.SendEvent("ActionInboxItem", {{"Id", id}, {"Action", "claim"}}).HasErrors());

    // Both the payment and the fact that the message was answered must be stored, or the same id
    // could be claimed again after a restart.
    server.Restart();
    player.connection.Reset();
    const Json profile = player.LogIn();
    EXPECT_EQ(profile["inbox"]["messages"], Json::array());
    EXPECT_EQ(profile["bankUpdate"]["gems"], gems + 25);
    EXPECT_TRUE(player.SendEvent("ActionInboxItem", {{"Id", id}, {"Action", "claim"}}).HasErrors());
}

TEST_F(SocialBoards, AnInboxMessageAnswersOnlyItsOwnButtonsAndOnlyItsPlayer) {
    server.Admin({"inbox-gift", player.Id(), "A gift", "For you", "coins", "10"});
    const std::string id = OnlyMessageId();
    const Json sent = player.LogIn()["inbox"]["messages"][0];
    EXPECT_FALSE(sent.contains("effects")) << "what a button pays stays on the server";
    EXPECT_EQ(sent["actions"]["claim"]["text"], "BUTTON_CLAIM");
    EXPECT_EQ(sent["body"]["params_array"], Json::array({"For you", "10 Coins"}))
        << "it says what it holds before a claim";
    // The id is right but the player is not; the next line has the right player but a button that
    // the message does not offer.
    EXPECT_TRUE(other.SendEvent("ActionInboxItem", {{"Id", id}, {"Action", "claim"}}).HasErrors());
    EXPECT_TRUE(player.SendEvent("ActionInboxItem", {{"Id", id}, {"Action", "grant"}}).HasErrors());
    EXPECT_EQ(OnlyMessageId(), id) << "a refused answer leaves the message";
    // A gift in an unknown currency is refused when the operator sends it, not when the player
    // claims it.
    EXPECT_THROW(server.Admin({"inbox-gift", player.Id(), "s", "b", "nothing", "10"}), std::exception);
}

TEST_F(SocialBoards, TheRatingBoardRanksEveryoneAboveZeroAndFindsThePlayer) {
    // Without this login the board would hold one player only.
    other.LogIn();
    const BackendResponse world = Board(player);
    ASSERT_FALSE(world.HasErrors());
    const Json& first = world.BaseData()["first"];
    ASSERT_EQ(first.size(), 2);
    EXPECT_EQ(first[0]["rank"], 1);
    EXPECT_EQ(first[1]["rank"], 2);
    // Checks the lower of the two entries, which bounds the higher one as well.
    EXPECT_GT(first[1]["LAST-Elo"].get<int>(), 0);
    EXPECT_EQ(first[0]["country"].get<std::string>().size(), 2);
    EXPECT_EQ(IdsOf(world.BaseData()["data"]), std::vector{player.Id()});

    // A window of 50 around the player is wider than the board, so it returns both players; their
    // order is left open here.
    const BackendResponse around = Board(player, false, 50, 0);
    EXPECT_FALSE(around.BaseData().contains("first"));
    EXPECT_THAT(IdsOf(around.BaseData()["data"]), testing::UnorderedElementsAre(player.Id(), other.Id()));

    // Without friends, the friends board holds the player alone, whatever the game claims.
    EXPECT_EQ(IdsOf(Board(player, true).BaseData()["first"]), std::vector{player.Id()});
    EXPECT_TRUE(
        player.Send(BackendRequest("AroundMeLeaderboardRequest").Set("leaderboardShortCode", "Gold")).HasErrors());
    const BackendResponse guilds = player.Send(BackendRequest("LeaderboardDataRequest")
                                                   .Set("leaderboardShortCode", "GuildScoreLeaderboard")
                                                   .Set("entryCount", 1)
                                                   .Set("includeFirst", 100));
    EXPECT_FALSE(guilds.HasErrors());
    // With no guilds founded, the guild board is an empty list and not an error.
    EXPECT_EQ(guilds.BaseData()["first"], Json::array());
}

TEST_F(SocialBoards, AnotherPlayersStatisticsComposeSectionsAndDeckButNoDetails) {
    // The other player must have logged in once, so that there is a name to compare with the
    // record.
    const Json otherStart = other.LogIn();
    const Json stats = player.Do("GetPlayerStats", {{"PlayerId", other.Id()}});
    EXPECT_FALSE(stats.contains("playerDetails"));
    const Json& record = stats["playerStats"];
    EXPECT_EQ(record["display_name"], otherStart["playerDetails"]["display_name"]);
    EXPECT_GT(record["skill_rating"].get<int>(), 0);
    EXPECT_GE(record["sections"].size(), 2);
    // Values in a section are text, even the numbers.
    EXPECT_EQ(record["sections"][0]["values"]["STATS_WINS"], "0");
    EXPECT_FALSE(record["current_deck"].empty());
    EXPECT_TRUE(record["equips"].is_object());
}

} // namespace
} // namespace Stonefray
