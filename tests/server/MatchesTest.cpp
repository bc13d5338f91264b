#include "server/storage/Account.h"
#include "support/TestServer.h"

#include "battle/sim/turns/SerialisableState.h"
#include "battle/sim/turns/TurnStream.h"
#include "data/GameVersion.h"
#include "data/constants/Items.h"
#include "data/constants/Match.h"
#include "engine/core/Text.h"

#include <fmt/format.h>

#include <functional>
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Stonefray {
namespace {

using Constants::Result;

Json Report(TestClient& player, const Json& match, Result result, Json state = {{"health", 1}, {"opponentHealth", 2}}) {
    return player.Do("GameComplete", {{"MatchId", match["matchId"]}, {"Result", result}, {"PlayerState", state}});
}

/// Reports are taken at their word on this server, which checks nothing: what is tested is what a report pays.
class Matches : public testing::Test {
protected:
    Matches() {
        ann.LogIn();
        bob.LogIn();
    }

    /// Gives Ann's message.
    Json Meet(const BackendRequest& search) {
        ann.Send(search);
        bob.Send(search);
        bobsMatch = bob.TakeMessage(Protocol::MatchFoundMessage);
        return ann.TakeMessage(Protocol::MatchFoundMessage);
    }
    Json Meet() { return Meet(ann.SearchRequest("arena")); }

    TestServer server{{"--computer-wait", "60", "--check-threads", "0"}};
    TestClient ann{server};
    TestClient bob{server};
    Json bobsMatch;
};

/// A server that plays each match again from its records before it pays.
class CheckedMatches : public testing::Test {
protected:
    CheckedMatches() {
        checked.LogIn();
        other.LogIn();
    }

    Json Meet() {
        checked.Send(checked.SearchRequest("arena"));
        other.Send(other.SearchRequest("arena"));
        other.TakeMessage(Protocol::MatchFoundMessage);
        return checked.TakeMessage(Protocol::MatchFoundMessage);
    }

    TestServer server{{"--computer-wait", "60", "--check-threads", "1"}};
    TestClient checked{server};
    TestClient other{server};
};

void Submit(TestClient& player, const Json& record) {
    player.Do("SubmitReplay", {{"Data", record}});
}

/// Whether a report paid anything at all.
bool Paid(const Json& reply) {
    return !reply["xp"].empty() || reply.contains("bankUpdate") || reply.contains("chestReward") ||
           reply.contains("inventoryUpdate") || reply.contains("completed_challenges");
}

TEST(Matchmaking, ASearchAloneEndsInANamedComputerAfterItsResponse) {
    TestServer server({"--computer-wait", "0"});
    TestClient player(server);
    player.LogIn();
    bool answeredFirst = false;
    player.connection.Send(player.SearchRequest("arena"),
                           {&player, [&](const BackendResponse&) { answeredFirst = player.messages.empty(); }});
    Json match = player.TakeMessage(Protocol::MatchFoundMessage);

    EXPECT_TRUE(answeredFirst);
    EXPECT_THAT(match["matchId"].get<std::string>(), testing::MatchesRegex("[0-9a-f]{24}"));
    ASSERT_EQ(match["participants"].size(), 1);
    EXPECT_EQ(match["participants"][0]["peerId"], 1);
    EXPECT_EQ(match["matchData"]["matchmakingConfig"]["ai"]["persona_id"], "8000");
    EXPECT_NE(match["matchData"]["matchmakingConfig"]["ai"]["name"], "");
    EXPECT_EQ(player.Send(BackendRequest("ListMessageDetailRequest")).BaseData()["messageList"], Json::array());
}

// The developer tools' server: the same search meets the same computer in a match of the same seed on every run, and
// each match's packet check is still its own.
TEST(Matchmaking, AServerGivenASeedMakesTheSameMatchesOnEveryRun) {
    std::vector<std::vector<Json>> runs;
    for (int run = 0; run < 2; ++run) {
        TestServer server({"--computer-wait", "0", "--check-threads", "0", "--seed", "7"});
        TestClient player(server);
        player.LogIn();
        std::vector<Json>& matches = runs.emplace_back();
        for (int match = 0; match < 2; ++match) {
            player.Send(player.SearchRequest("arena"));
            matches.push_back(player.TakeMessage(Protocol::MatchFoundMessage));
            Report(player, matches.back(), Result::Win);
        }
    }
    for (size_t match = 0; match < 2; ++match) {
        const std::string first = runs[0][match]["matchId"], second = runs[1][match]["matchId"];
        EXPECT_EQ(first.substr(0, 8), second.substr(0, 8)) << match;
        EXPECT_NE(first.substr(8), second.substr(8)) << match;
        EXPECT_EQ(runs[0][match]["matchData"]["matchmakingConfig"]["ai"],
                  runs[1][match]["matchData"]["matchmakingConfig"]["ai"])
            << match;
    }
    EXPECT_NE(runs[0][0]["matchId"].get<std::string>().substr(0, 8),
              runs[0][1]["matchId"].get<std::string>().substr(0, 8));
}

TEST(Matchmaking, AGameKeepsAComputerThatItsRatingReachesButCannotPickAnother) {
    TestServer server({"--computer-wait", "0"});
    TestClient player(server);
    player.LogIn();
    // At the first rating only the gentlest persona is within reach: an offer of the sharpest is a new opponent.
    for (const auto& [offered, expected] : {std::pair{"8000", "8000"}, {"8007", "8000"}}) {
        BackendRequest search = player.SearchRequest("arena").Set("matchShortCode", "RematchAI");
        Json config = search.Body()["matchData"]["matchmakingConfig"];
        config["ai"] = {{"persona_id", offered}, {"name", "Mossback"}, {"skill", 0}};
        search.Set("matchData", {{"game_mode", "arena"}, {"matchmakingConfig", config}});
        player.Send(search);
        const Json computer = player.TakeMessage(Protocol::MatchFoundMessage)["matchData"]["matchmakingConfig"]["ai"];
        EXPECT_EQ(computer["persona_id"], expected) << offered;
        if (std::string_view(offered) == expected)
            EXPECT_EQ(computer["name"], "Mossback");
        player.Do("GameComplete", {{"MatchId", player.Do("GetCurrentMatch")["matchId"]},
                                   {"Result", Result::Lose},
                                   {"PlayerState", {{"health", 0}, {"opponentHealth", 5}}}});
    }
}

// A new account that wins every match meets a sharper computer every win or two, and the middle of the ladder within
// its first six wins. The walk is kept as the test's "walk" property: the wins so far, the rating and the
// persona met next.
TEST(Matchmaking, ANewAccountThatKeepsWinningMeetsTheMiddleOfTheLadderWithinSixWins) {
    TestServer server({"--computer-wait", "0", "--check-threads", "0"});
    TestClient player(server);
    player.LogIn();
    std::vector<int> met;
    std::string walk;
    int rating = Server::Account::StartingRating;
    for (int wins = 0; wins < 12; ++wins) {
        const Json match = player.StartComputerMatch();
        const int persona = std::stoi(match["matchData"]["matchmakingConfig"]["ai"]["persona_id"].get<std::string>());
        walk += fmt::format("{}:{}:{} ", wins, rating, persona);
        met.push_back(persona);
        rating = Report(player, match, Result::Win)["endSkillRating"][player.Id()].get<int>();
    }
    testing::Test::RecordProperty("walk", walk);
    EXPECT_EQ(met.front(), 8000) << walk;
    EXPECT_GE(met.at(6), 8003) << "the seventh match, after six wins: " << walk;
    EXPECT_EQ(met.back(), 8007) << walk;
}

/// Plays a computer match to each outcome in turn, 'W' a win and 'L' a loss. Gives the persona met in each.
std::vector<std::string> PlayComputer(TestClient& player, std::string_view outcomes) {
    std::vector<std::string> met;
    for (const char outcome : outcomes) {
        const Json match = player.StartComputerMatch();
        met.push_back(match["matchData"]["matchmakingConfig"]["ai"]["persona_id"]);
        if (outcome == 'W')
            Report(player, match, Result::Win);
        else
            Report(player, match, Result::Lose, {{"health", 0}, {"opponentHealth", 5}});
    }
    return met;
}

// The gentlest personas are a newcomer's: whatever becomes of its Battles, each one that an account plays takes another
// out of reach, until from its fifth on it meets none gentler than the fourth, and cannot ask for one either. Wins and
// losses take turns here, which keep the rating where it began.
TEST(Matchmaking, AnAccountLeavesTheGentlestPersonasBehindWithinFourBattles) {
    TestServer server({"--computer-wait", "0", "--check-threads", "0"});
    TestClient player(server);
    player.LogIn();
    const std::vector<std::string> met = PlayComputer(player, "LWLWLWLW");
    EXPECT_THAT(met, testing::ElementsAre("8000", "8000", "8001", "8002", "8003", "8003", "8003", "8003"));

    BackendRequest search = player.SearchRequest("arena").Set("matchShortCode", "RematchAI");
    Json config = search.Body()["matchData"]["matchmakingConfig"];
    config["ai"] = {{"persona_id", "8000"}, {"name", "Mossback"}, {"skill", 0}};
    search.Set("matchData", {{"game_mode", "arena"}, {"matchmakingConfig", config}});
    player.Send(search);
    EXPECT_EQ(player.TakeMessage(Protocol::MatchFoundMessage)["matchData"]["matchmakingConfig"]["ai"]["persona_id"],
              "8003");
}

// A player who keeps losing is still learning: after three losses in a row the floor gives way by a persona, after a
// fifth by one more and so on with each further loss, until a win. A player who never loses more than two in a row
// never meets a gentler one.
TEST(Matchmaking, ThreeLossesInARowBringAGentlerComputerUntilAWin) {
    const struct {
        std::string_view outcomes;
        std::string next;
    } cases[] = {
        {"LWLWLWLL", "8003"},      {"LWLWLWLLL", "8002"},  {"LWLWLWLLLL", "8001"},  {"LWLWLWLLLLL", "8000"},
        {"LWLWLWLLLLLLL", "8000"}, {"LWLWLWLLLW", "8003"}, {"LLWLLWLLWLL", "8003"}, {"LWLWLWLLLWLLL", "8002"},
    };
    for (const auto& [outcomes, next] : cases) {
        TestServer server({"--computer-wait", "0", "--check-threads", "0"});
        TestClient player(server);
        player.LogIn();
        PlayComputer(player, outcomes);
        const Json match = player.StartComputerMatch();
        EXPECT_EQ(match["matchData"]["matchmakingConfig"]["ai"]["persona_id"], next) << outcomes;
    }
}

// Only a Battle played out counts towards the run: a loss that the server cannot see in the match's turns, which could
// be claimed as soon as the match began, brings nobody a gentler computer.
TEST_F(CheckedMatches, OnlyLossesThatThePlayShowsCountTowardsAGentlerComputer) {
    for (int battle = 0; battle < 6; ++battle)
        Report(checked, checked.StartComputerMatch(), Result::Lose, {{"health", 0}, {"opponentHealth", 5}});
    EXPECT_EQ(checked.StartComputerMatch()["matchData"]["matchmakingConfig"]["ai"]["persona_id"], "8003");
}

TEST_F(Matches, TwoPlayersGetOneMatchWithTheirDecksInTheOrderSent) {
    const Json deck{{"1507", 1}, {"1011", 1}, {"1001", 1}, {"1008", 1}, {"1002", 1}, {"1005", 1}};
    Json match =
        Meet(ann.SearchRequest("arena").Set("participantData", {{"deck", deck}, {"displayName", "<size=99>"}}));
    for (const char* key : {"matchId", "matchData", "participants", "port"})
        EXPECT_EQ(match[key], bobsMatch[key]) << key;
    EXPECT_NE(match["accessToken"], bobsMatch["accessToken"]);
    EXPECT_EQ(match["participants"][1]["id"], bob.Id());
    EXPECT_EQ(match["participants"][1]["participantData"]["deck"].dump(), deck.dump());
    EXPECT_THAT(match["participants"][1]["participantData"]["displayName"].get<std::string>(),
                testing::StartsWith("Warrior "));
}

// A rematch is the match before it again: between the same two, in its mode, and only where that mode has rematches,
// whatever mode the search names.
TEST_F(Matches, ARematchIsTheSameMatchAgainWhereItsModeHasRematches) {
    const struct {
        const char* played;
        const char* named;
        bool meets;
    } cases[] = {{"casual", "casual", true}, {"casual", "arena", false}, {"arena", "arena", false}};
    for (const auto& [played, named, meets] : cases) {
        SCOPED_TRACE(fmt::format("{} named {}", played, named));
        const Json match = Meet(ann.SearchRequest(played));
        const BackendRequest rematch =
            ann.SearchRequest(named).Set("matchShortCode", "Rematch").Set("matchGroup", match["matchId"]);
        if (!meets) {
            EXPECT_TRUE(ann.Send(rematch).HasErrors());
            EXPECT_TRUE(bob.Send(rematch).HasErrors());
            EXPECT_EQ(ann.Do("GetCurrentMatch")["matchId"], match["matchId"]);
            continue;
        }
        const Json again = Meet(rematch);
        EXPECT_NE(again["matchId"], match["matchId"]);
        EXPECT_EQ(again["matchData"]["game_mode"], played);
        EXPECT_EQ(bobsMatch["matchId"], again["matchId"]);
    }
}

TEST_F(Matches, AnOpponentLearnsTheNameAndBadgeOfAPlayersGuildAndNoGuildGivesNone) {
    server.Admin({"grant", bob.Id(), "coins", "2500"});
    bob.Do("CreateGuild", {{"GuildName", "Moss Wall"},
                           {"Description", ""},
                           {"Location", 1},
                           {"InvitePolicy", 0},
                           {"Badge", {{"bg", 1}, {"em", 2}, {"bkCol", 3}, {"bgCol", 4}, {"emCol", 5}}}});
    const Json match = Meet();
    const Json& participants = match["participants"];
    const Json& bobs = participants[0]["id"] == bob.Id() ? participants[0] : participants[1];
    const Json& anns = participants[0]["id"] == bob.Id() ? participants[1] : participants[0];
    EXPECT_EQ(bobs["participantData"]["guild"].dump(),
              R"({"name":"Moss Wall","badge":{"bg":1,"em":2,"bkCol":3,"bgCol":4,"emCol":5}})");
    EXPECT_FALSE(anns["participantData"].contains("guild"));
}

TEST_F(Matches, ACancelledOrDifferentSearchMeetsNobody) {
    ann.Send(ann.SearchRequest("arena"));
    ann.Send(BackendRequest("MatchmakingRequest").Set("action", "cancel"));
    EXPECT_FALSE(NetworkActivity::Any());
    bob.Send(bob.SearchRequest("arena"));
    ann.Send(ann.SearchRequest("casual"));
    ann.Send(ann.SearchRequest("arena").Set("matchGroup", "another version"));
    EXPECT_FALSE(ann.Do("GetCurrentMatch").contains("matchId"));
    EXPECT_FALSE(bob.Do("GetCurrentMatch").contains("matchId"));
}

TEST_F(Matches, AnUnfinishedMatchCanBeRejoinedUntilItMustHaveEnded) {
    Json match = ann.StartComputerMatch();
    EXPECT_EQ(ann.LogIn()["currentMatch"]["participants"], match["participants"]);
    server.Admin({"clock", "3600"});
    EXPECT_FALSE(ann.LogIn().contains("currentMatch"));
}

TEST_F(Matches, AWinPaysOnceAndWithinBounds) {
    const Json match = ann.StartComputerMatch();
    const Json boast{
        {"wallDamageDone", 1e12}, {"rowsComplete", -5}, {"blocksDestroyed", 7}, {"specialBlocksDestroyed", 9999}};
    Json reply = Report(ann, match, Result::Win, boast);
    EXPECT_EQ(reply["xp"], Json({{"match", 12}, {"victory", 18}, {"hearts", 10}}));
    EXPECT_EQ(reply["playerDetails"]["win_count"], 1);
    EXPECT_GT(reply["endSkillRating"][ann.Id()], 0);
    EXPECT_TRUE(reply["endSkillRating"].contains("8000"));
    EXPECT_GT(reply["bankUpdate"]["coins"], 100);
    EXPECT_EQ(reply["inventoryUpdate"]["items"]["2000"], 7);
    EXPECT_EQ(reply["inventoryUpdate"]["items"]["2999"], 10);
    EXPECT_EQ(reply["playerChests"]["slotChests"]["0"]["chest_id"], reply["chestReward"]["chest_id"]);
    EXPECT_EQ(reply["arenaReward"]["arena_xp"]["2100"], reply["progression"]["arena_xp"]);

    const Json paid = ann.LogIn();
    EXPECT_FALSE(paid.contains("currentMatch"));
    Report(ann, match, Result::Win, boast);
    EXPECT_EQ(ann.LogIn(), paid);
}

TEST_F(Matches, WinsFillTheSlotsAndOpenTheNextArena) {
    std::vector<int> unlocked;
    for (int win = 0; win < 6; ++win) {
        Json reply = Report(ann, ann.StartComputerMatch(), Result::Win);
        EXPECT_EQ(reply.contains("chestReward"), win < Constants::NumChestSlots);
        unlocked.push_back(reply["arenaReward"]["unlocked_arena_id"]);
    }
    EXPECT_EQ(std::ranges::count(unlocked, 2101), 1);
    EXPECT_EQ(ann.LogIn()["playerDecks"]["equips"]["arenas"], Json({2100, 2101}));
}

TEST_F(Matches, EachPairOfReportsCountsAsItShould) {
    const Json level{{"health", 2}, {"opponentHealth", 2}};
    Json match = Meet();
    Report(ann, match, Result::Win);
    EXPECT_EQ(Report(bob, match, Result::Win)["playerDetails"]["lose_count"], 1);

    match = Meet();
    EXPECT_EQ(Report(ann, match, Result::Lose, level)["playerDetails"]["draw_count"], 1);
    EXPECT_EQ(Report(bob, match, Result::Lose, level)["playerDetails"]["draw_count"], 1);

    // Ann quits where the mode has no quitting: the quit is not taken, and the match goes on for Bob.
    match = Meet();
    Json quit = Report(ann, match, Result::Draw, level);
    EXPECT_FALSE(quit.contains("playerDetails"));
    EXPECT_EQ(quit["xp"], Json::object());
    EXPECT_EQ(bob.Do("GetCurrentMatch")["matchId"], match["matchId"]);

    // Ann closes the game rather than report a loss.
    Report(bob, Meet(), Result::Win);
    EXPECT_FALSE(ann.LogIn().contains("currentMatch"));
    EXPECT_EQ(ann.StartComputerMatch()["scriptData"]["playerDetails"]["lose_count"], 1);
}

TEST_F(Matches, AFriendMatchPaysNothing) {
    // A private match is only for the two sides of a started challenge.
    ann.Do("CreateFriendRequest", {{"targetPlayer", bob.Id()}});
    bob.Do("AcceptFriendRequest", {{"FriendId", ann.Id()}});
    const std::string challengeId = ann.Send(BackendRequest("CreateChallengeRequest")
                                                 .Set("challengeShortCode", "FriendMatch")
                                                 .Set("usersToChallenge", Json::array({bob.Id()}))
                                                 .Set("scriptData", {{"gameMode", "arena"}}))
                                        .BaseData()["challengeInstanceId"];
    bob.Send(BackendRequest("AcceptChallengeRequest").Set("challengeInstanceId", challengeId));
    const Json match = Meet(ann.SearchRequest("arena")
                                .Set("matchShortCode", "PrivateMatch")
                                .Set("matchGroup", challengeId)
                                .Set("matchData", {{"game_mode", "arena"}, {"challengeShortCode", "FriendMatch"}}));
    Json reply = Report(ann, match, Result::Win);
    EXPECT_EQ(reply["endSkillRating"][ann.Id()], Server::Account::StartingRating);
    EXPECT_FALSE(reply.contains("bankUpdate") || reply.contains("playerDetails") || reply.contains("playerChests"));
}

TEST_F(Matches, TheTutorialChestComesOnceEvenToALoserAndPaysForAnUpgrade) {
    ann.Send(ann.SearchRequest("tutorial"));
    EXPECT_EQ(Report(ann, ann.TakeMessage(Protocol::MatchFoundMessage), Result::Lose)["chestReward"]["chest_id"], 4998);
    EXPECT_FALSE(Report(ann, ann.StartComputerMatch("tutorial"), Result::Win).contains("chestReward"));
    EXPECT_FALSE(ann.Do("OpenSlotChest", {{"SlotIndex", 0}})["bankUpdate"].contains("gems"));
    EXPECT_FALSE(ann.SendEvent("UpgradeCard", {{"CardId", 1001}}).HasErrors());
}

// A match can be voided only once the server that started it has gone, taking its relayed turns with it, and only by
// its own players before either has reported on it. Then it counts for nobody, and the other player hears of it.
TEST_F(Matches, OnlyAPlayerCanVoidAMatchThatARestartLostAndItThenCountsForNobody) {
    const auto voids = [](TestClient& player, const Json& match) {
        return player.Do("VoidMatch", {{"MatchId", match["matchId"]}})["voided"].get<bool>();
    };
    const Json reported = Meet();
    Report(ann, reported, Result::Win);
    const Json lost = Meet();
    EXPECT_FALSE(voids(ann, lost)) << "the server that started it still relays it";
    const Json before = ann.LogIn();

    server.Restart();
    for (TestClient* player : {&ann, &bob}) {
        player->connection.Reset();
        EXPECT_EQ(player->LogIn()["currentMatch"]["matchId"], lost["matchId"]);
    }
    TestClient stranger{server};
    stranger.LogIn();
    EXPECT_TRUE(stranger.SendEvent("VoidMatch", {{"MatchId", lost["matchId"]}}).HasErrors());
    EXPECT_FALSE(voids(bob, reported)) << "it has a result";
    EXPECT_TRUE(voids(ann, lost));
    EXPECT_TRUE(voids(ann, lost)) << "asked again";

    const Json after = ann.LogIn();
    EXPECT_FALSE(after.contains("currentMatch") || after.contains("voidedMatch"));
    EXPECT_EQ(after["playerDetails"], before["playerDetails"]);
    const Json told = bob.LogIn();
    EXPECT_EQ(told["voidedMatch"]["matchId"], lost["matchId"]);
    EXPECT_FALSE(told.contains("currentMatch"));
    EXPECT_FALSE(bob.LogIn().contains("voidedMatch")) << "told once";
    const Json late = Report(bob, lost, Result::Win);
    EXPECT_FALSE(late.contains("bankUpdate") || late.contains("playerDetails") || late.contains("endSkillRating"));

    const std::string list = server.Admin({"matches"});
    EXPECT_THAT(list, testing::HasSubstr(ann.Id() + " void"));
    EXPECT_THAT(list, testing::HasSubstr(bob.Id() + " void"));
}

// Nobody plays the tutorial again to check it, so what it reports must not matter: a claimed win with big figures pays
// what an honest loss or a quit pays, and a tutorial played again pays nothing at all.
TEST_F(Matches, TheTutorialPaysTheSameWhateverItReportsAndOnlyOnce) {
    const Json bigFigures{
        {"health", 10},         {"opponentHealth", 0},    {"wallDamageDone", 10},        {"rowsComplete", 40},
        {"unitsDestroyed", 90}, {"blocksDestroyed", 200}, {"specialBlocksDestroyed", 50}};
    const std::pair<Result, Json> claims[] = {{Result::Win, bigFigures},
                                              {Result::Lose, {{"health", 0}, {"opponentHealth", 10}}},
                                              {Result::Draw, {{"health", 5}, {"opponentHealth", 5}}}};
    std::optional<Json> firstPay;
    for (const auto& [result, state] : claims) {
        TestClient player(server);
        player.LogIn();
        const Json full = Report(player, player.StartComputerMatch("tutorial"), result, state);
        // Arena experience is drawn at random from the won range, so it is left out.
        Json reply;
        for (const char* paid : {"bankUpdate", "xp", "chestReward", "inventoryUpdate", "completed_challenges"})
            reply[paid] = full.value(paid, Json());
        EXPECT_GE(full["progression"]["arena_xp"], 20) << static_cast<int>(result);
        EXPECT_EQ(reply["chestReward"]["chest_id"], Constants::TutorialChestId);
        EXPECT_GT(reply["bankUpdate"]["coins"], 100);
        if (!firstPay)
            firstPay = reply;
        EXPECT_EQ(reply, *firstPay) << "claimed result " << static_cast<int>(result);

        const Json again = Report(player, player.StartComputerMatch("tutorial"), Result::Win, bigFigures);
        EXPECT_EQ(again["xp"], Json::object());
        for (const char* paid : {"bankUpdate", "chestReward", "arenaReward", "playerDetails"})
            EXPECT_FALSE(again.contains(paid)) << paid;
    }
}

TEST_F(Matches, TheFirstReplayOfAMatchIsKept) {
    const Json matchId = Meet()["matchId"];
    ann.Do("SubmitReplay", {{"Data", {{"matchId", matchId}, {"arenaId", 2100}}}});
    bob.Do("SubmitReplay", {{"Data", {{"matchId", matchId}, {"arenaId", 2103}}}});
    EXPECT_EQ(bob.Do("GetReplay", {{"MatchId", matchId}})["replay"]["replay"]["arenaId"], 2100);
}

// A claim that no check decides proves nothing, whatever it reports: with no record, or with one that does not read,
// a claimed win pays nothing and counts as a loss.
TEST_F(CheckedMatches, AClaimWithoutAReadableRecordPaysNothing) {
    const Json boast{{"health", 3}, {"opponentHealth", 0}, {"wallDamageDone", 3}, {"blocksDestroyed", 500}};
    const struct {
        const char* name;
        std::function<void(const Json& match)> record;
    } cases[] = {
        {"no record", [](const Json&) {}},
        {"records whose sides are not a list",
         [&](const Json& match) {
             for (TestClient* player : {&checked, &other})
                 Submit(*player, {{"matchId", match["matchId"]}, {"peerDetails", "all of them"}});
         }},
    };
    for (const auto& [name, record] : cases) {
        SCOPED_TRACE(name);
        const Json match = Meet();
        record(match);
        const Json reply = Report(checked, match, Result::Win, boast);
        EXPECT_FALSE(Paid(reply)) << reply.dump();
        EXPECT_LT(reply["endSkillRating"][checked.Id()], Server::Account::StartingRating);
        EXPECT_EQ(reply["playerDetails"]["win_count"], 0);
    }
}

// Where the server holds the challenge, the game's word on it counts for nothing: a friend match is never rewarded nor
// rated, whatever short code the game sends, and a search names no group of its own making.
TEST_F(Matches, TheServerTakesAPrivateMatchFromItsChallengeAndTheGroupFromItself) {
    ann.Do("CreateFriendRequest", {{"targetPlayer", bob.Id()}});
    bob.Do("AcceptFriendRequest", {{"FriendId", ann.Id()}});
    for (const char* sentCode : {"", "FriendMatch", "Battle"}) {
        SCOPED_TRACE(sentCode);
        const std::string challengeId = ann.Send(BackendRequest("CreateChallengeRequest")
                                                     .Set("challengeShortCode", "FriendMatch")
                                                     .Set("usersToChallenge", Json::array({bob.Id()}))
                                                     .Set("scriptData", {{"gameMode", "arena"}}))
                                            .BaseData()["challengeInstanceId"];
        bob.Send(BackendRequest("AcceptChallengeRequest").Set("challengeInstanceId", challengeId));
        const Json match = Meet(ann.SearchRequest("arena")
                                    .Set("matchShortCode", "PrivateMatch")
                                    .Set("matchGroup", challengeId)
                                    .Set("matchData", {{"game_mode", "arena"}, {"challengeShortCode", sentCode}}));
        EXPECT_EQ(match["matchData"]["challengeShortCode"], "FriendMatch");
        EXPECT_EQ(match["matchData"]["challengeId"], challengeId);
        const Json reply = Report(ann, match, Result::Win);
        EXPECT_EQ(reply["endSkillRating"][ann.Id()], Server::Account::StartingRating);
        EXPECT_FALSE(reply.contains("bankUpdate") || reply.contains("playerDetails"));
        Report(bob, match, Result::Lose);
    }

    // Searches that would keep two accounts to themselves, among them a version that no build of the server's has.
    const std::string ownVersion = std::to_string(GameVersion::HashOfThisBuild());
    const Json config = ann.Do("GetMatchmakingConfig", {{"GameMode", "arena"}, {"VersionHash", ownVersion}});
    const std::string ownGroup = config["matchmakingConfig"]["match_group"];
    EXPECT_TRUE(ann.SendEvent("GetMatchmakingConfig", {{"GameMode", "arena"}, {"VersionHash", "7"}}).HasErrors());
    const std::string rareVersion = Text::Replace(ownGroup, "_" + ownVersion + "_", "_7_");
    for (const auto& [shortCode, group] :
         {std::pair{"Battle", std::string("ann and bob only")}, std::pair{"Ours", std::string()},
          std::pair{"Battle", std::string("arena_7_not the tables")}, std::pair{"Battle", rareVersion}}) {
        SCOPED_TRACE(group);
        EXPECT_TRUE(
            ann.Send(ann.SearchRequest("arena").Set("matchShortCode", shortCode).Set("matchGroup", group)).HasErrors());
    }
    // A search of anyone's is no friend match, whatever it says.
    const Json found = Meet(ann.SearchRequest("arena").Set(
        "matchData", {{"game_mode", "arena"}, {"challengeShortCode", "FriendMatch"}, {"challengeId", "made up"}}));
    EXPECT_EQ(found["matchData"]["challengeShortCode"], "");
    EXPECT_EQ(found["matchData"]["challengeId"], "");
    EXPECT_EQ(config["matchmakingConfig"]["match_short_code"], "Battle");
}

} // namespace
} // namespace Stonefray
