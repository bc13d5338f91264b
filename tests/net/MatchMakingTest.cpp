/*
 * Drives a search for a match through scripted replies. A search first asks for a config, then
 * hands in a ticket built from it, and once that is accepted polls for the message that names the
 * match. Find starts a search and gathers its outcome in two lists, so a test can tell success,
 * failure and silence apart. The last test is apart from this and counts chests for the battle
 * button.
 */
#include "net/MatchMaking.h"
#include "backend/core/GameSparksMessageCentre.h"
#include "data/profile/StonefrayUser.h"
#include "net/MatchInstance.h"
#include "net/MatchJoiner.h"
#include "support/ScriptedBackend.h"

namespace Stonefray {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char Config[] = R"({"matchmakingConfig": {"force_ai": false, "skill_rating": 900,
    "match_short_code": "arena", "match_group": "g1",
    "ai": {"name": "Moss", "persona_id": "8003", "skill": 950, "avatar_id": 7001}}})";

class MatchMakingTest : public ScriptedBackendTest {
protected:
    void Find() {
        MatchMaking::Instance().FindMatch(
            0, "arena", {}, {this, [this](const std::shared_ptr<MatchInstance>& match) { found.push_back(match); }},
            {this, [this](MatchMaking::ErrorCode code) { failures.push_back(code); }});
    }

    std::vector<std::shared_ptr<MatchInstance>> found;
    std::vector<MatchMaking::ErrorCode> failures;
};

TEST_F(MatchMakingTest, AConfigThatCannotBeHadEndsTheSearchOnce) {
    // One reply is an error, the other succeeds but holds no config; both must end the search
    // before a ticket exists.
    for (const char* reply : {R"({"error": {"code": "broken"}})", R"({"scriptData": {}})"}) {
        Find();
        Answer(reply);
        TakeErrors();
        EXPECT_THAT(sent, IsEmpty()) << reply << ": no ticket is handed in";
    }
    // Two searches, one failure each: a second report for the same search would make the list
    // longer.
    EXPECT_THAT(failures, ElementsAre(MatchMaking::ErrorCode::NetworkError, MatchMaking::ErrorCode::NetworkError));
}

TEST_F(MatchMakingTest, ACancelledSearchIgnoresLateReplies) {
    // Cancelled before the config came: nothing more is asked.
    Find();
    MatchMaking::Instance().CancelMatchMaking();
    Succeed(Config);
    EXPECT_THAT(sent, IsEmpty());

    // Cancelled while the ticket is being handed in: it is withdrawn, and its reply turns no polling on.
    Find();
    Succeed(Config);
    ASSERT_EQ(sent.size(), 1u);
    MatchMaking::Instance().CancelMatchMaking();
    ASSERT_EQ(sent.size(), 2u);
    // Requests are answered oldest first, so this is the ticket and the next one is its
    // withdrawal.
    const Json ticket = Succeed();
    EXPECT_EQ(ticket["matchGroup"], "g1");
    const Json cancel = Succeed();
    EXPECT_EQ(cancel["action"], "cancel");
    // The withdrawal must name the same group as the ticket it takes back.
    EXPECT_EQ(cancel["matchGroup"], "g1");
    EXPECT_FALSE(GameSparksMessageCentre::PollingEnabled());
    EXPECT_THAT(found, IsEmpty());
    EXPECT_THAT(failures, IsEmpty());
}

TEST_F(MatchMakingTest, AFoundMatchThatCannotBePlayedIsAFailure) {
    Find();
    Succeed(Config);
    Succeed();
    // Polling starts with the accepted ticket and must stop again even when the match proves
    // unusable.
    EXPECT_TRUE(GameSparksMessageCentre::PollingEnabled());
    // No match data, so no mode.
    GameSparksMessageCentre::OnMatchFoundMessage(
        BackendMessage({{"@class", ".MatchFoundMessage"}, {"matchId", "0123456789abcdef01234567"}}));
    EXPECT_FALSE(GameSparksMessageCentre::PollingEnabled());
    EXPECT_THAT(found, IsEmpty());
    EXPECT_THAT(failures, ElementsAre(MatchMaking::ErrorCode::NetworkError));
    TakeErrors();
}

TEST_F(MatchMakingTest, TheBattleButtonCountsOnlyTheSlotsThatHoldTheTutorialChest) {
    StonefrayUser& user = StonefrayUser::GetLocalUser();
    const MatchJoiner& button = *Spawn("MatchJoiner: {}").GetComponent<MatchJoiner>();
    EXPECT_EQ(button.NumLockedTutorialChests(), 0);
    user.OnUserChestsUpdated(Json::parse(R"({"slotChests": {"0": {"chest_id": 4998}, "1": {"chest_id": 4002},
        "3": {"chest_id": 4998, "opening_time": 1}}})"));
    // Slots 0 and 3 hold chest 4998 and count, even though slot 3 has an opening time; slot 1
    // holds another chest.
    EXPECT_EQ(button.NumLockedTutorialChests(), 2);
}

} // namespace
} // namespace Stonefray
