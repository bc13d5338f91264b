/*
 * Plays three players against one server through friendships, invite links, challenges and private
 * matches. One player sends an event or a request, and the other learns of it by a message, so
 * most tests check both the reply and what the other side hears. The steps build on one another: a
 * challenge needs a friendship, and a private match needs an accepted challenge, whose id is the
 * group both friends search with. The helpers carry a test through the early steps.
 */
#include "support/TestServer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Stonefray {
namespace {

// Friend events are refused with this code or with the soft one, and the table of refusals below
// says which belongs to which case.
constexpr int ExplainedRefusalCode = 8001;

class FriendRules : public testing::Test {
protected:
    // Runs once the server and the clients exist. All three log in here, so each is known to the
    // server and online to receive messages.
    FriendRules() {
        for (TestClient* player : {&ann, &bob, &cat})
            player->LogIn();
    }

    // Gives 0 both for a success and for an error without a code.
    static int ErrorCode(const BackendResponse& response) {
        return response.HasErrors() ? response.Errors().value("code", 0) : 0;
    }
    static std::string ErrorText(const BackendResponse& response, const char* key) {
        return response.HasErrors() ? response.Errors().value(key, "") : "";
    }
    /// Each player's entry in another's list, by id; null if absent.
    static Json EntryOf(TestClient& viewer, const TestClient& listed) {
        // In an entry, req is 1 for a request that waits and 2 for a friend; stat is 1 for online
        // and 0 for away.
        return viewer.Do("GetFriendsStatus")["friendsStatus"].value(listed.Id(), Json());
    }
    // Goes the whole way from request to acceptance and takes the message on each side, so that
    // neither is left over for the test. Both players must be online.
    void Befriend(TestClient& asker, TestClient& friendToBe) {
        asker.Do("CreateFriendRequest", {{"targetPlayer", friendToBe.Id()}});
        friendToBe.TakeMessage(".ScriptMessage_friendRequestMessage");
        friendToBe.Do("AcceptFriendRequest", {{"FriendId", asker.Id()}});
        asker.TakeMessage(".ScriptMessage_AcceptedFriendRequest");
    }
    /// Ann challenges Bob; gives the challenge's id.
    std::string Challenge() {
        // The two must be friends by now, or the server refuses.
        const BackendResponse created = ann.Send(BackendRequest("CreateChallengeRequest")
                                                     .Set("challengeShortCode", "FriendMatch")
                                                     .Set("usersToChallenge", Json::array({bob.Id()}))
                                                     .Set("scriptData", {{"gameMode", "friendly"}}));
        EXPECT_FALSE(created.HasErrors()) << ErrorText(created, "message");
        const std::string id = created.BaseData().value("challengeInstanceId", "");
        // Takes Bob's message for this very challenge, so a test can call this several times and
        // each id is matched with its own message.
        EXPECT_EQ(bob.TakeMessage(".ChallengeIssuedMessage")["challenge"]["challengeId"], id);
        return id;
    }
    // Accepting, declining and withdrawing differ only in the request's class. The response goes
    // back unchecked, since some callers expect a refusal.
    static BackendResponse Answer(TestClient& player, std::string_view requestClass, const std::string& id) {
        return player.Send(BackendRequest(std::string(requestClass)).Set("challengeInstanceId", id));
    }
    // The group is the challenge's id; it is what brings the two searches together.
    BackendRequest PrivateSearch(TestClient& player, const std::string& group) {
        return player.SearchRequest("friendly").Set("matchShortCode", "PrivateMatch").Set("matchGroup", group);
    }

    // The server comes first because the clients are built on it.
    TestServer server;
    TestClient ann{server};
    TestClient bob{server};
    TestClient cat{server};
};

TEST_F(FriendRules, ARequestIsPendingForItsTargetOnlyUntilAccepted) {
    ann.Do("CreateFriendRequest", {{"targetPlayer", bob.Id()}});
    const Json asked = bob.TakeMessage(".ScriptMessage_friendRequestMessage")["data"];
    EXPECT_EQ(asked["PlayerId"], ann.Id());
    EXPECT_EQ(asked["RequestStatus"], 1);
    // The request shows in Bob's list alone. Ann, who asked, has no entry for him until he
    // accepts.
    EXPECT_EQ(EntryOf(bob, ann)["req"], 1);
    EXPECT_TRUE(EntryOf(ann, bob).is_null());

    const Json accepted = bob.Do("AcceptFriendRequest", {{"FriendId", ann.Id()}});
    EXPECT_EQ(accepted["acceptFriendResult"]["PlayerId"], ann.Id());
    EXPECT_EQ(ann.TakeMessage(".ScriptMessage_AcceptedFriendRequest")["data"]["PlayerId"], bob.Id());
    // After the acceptance each must see the other as a friend who is online, so both directions
    // are checked.
    for (auto [viewer, listed] : {std::pair{&ann, &bob}, {&bob, &ann}}) {
        EXPECT_EQ(EntryOf(*viewer, *listed)["req"], 2);
        EXPECT_EQ(EntryOf(*viewer, *listed)["stat"], 1);
    }
}

TEST_F(FriendRules, FriendsSeeEachOtherGoAndComeBack) {
    Befriend(ann, bob);
    // Dropping the connection is all it takes to go offline; no event is sent for it.
    bob.connection.Reset();
    EXPECT_EQ(ann.TakeMessage(".ScriptMessage_FriendStatusChanged")["data"]["Status"], 0);
    EXPECT_EQ(EntryOf(ann, bob)["stat"], 0);
    bob.LogIn();
    EXPECT_EQ(ann.TakeMessage(".ScriptMessage_FriendStatusChanged")["data"]["Status"], 1);
}

TEST_F(FriendRules, RefusalsSayWhyWithTheirCode) {
    // The cases rest on this state: Ann and Cat are friends, Ann's request to Bob waits, and Bob
    // and Cat are strangers.
    Befriend(ann, cat);
    ann.Do("CreateFriendRequest", {{"targetPlayer", bob.Id()}});
    struct Case {
        const char* what;
        // A reference, so each case is played by one of the fixture's own clients, already logged
        // in.
        TestClient& player;
        const char* eventKey;
        Json attributes;
        int code;
    };
    const Case cases[] = {
        {"to oneself", ann, "CreateFriendRequest", {{"targetPlayer", ann.Id()}}, ExplainedRefusalCode},
        {"twice", ann, "CreateFriendRequest", {{"targetPlayer", bob.Id()}}, ExplainedRefusalCode},
        {"to a friend", ann, "CreateFriendRequest", {{"targetPlayer", cat.Id()}}, ExplainedRefusalCode},
        {"to nobody", ann, "CreateFriendRequest", {{"targetPlayer", "0123"}}, ExplainedRefusalCode},
        {"accept one's own", ann, "AcceptFriendRequest", {{"FriendId", bob.Id()}}, Protocol::SoftErrorCode},
        {"reject none", cat, "RejectFriendRequest", {{"FriendId", bob.Id()}}, ExplainedRefusalCode},
        {"remove a stranger", bob, "RemoveFriend", {{"PlayerId", cat.Id()}}, Protocol::SoftErrorCode},
        {"a made-up link", cat, "AcceptFriendUrl", {{"FriendRequestId", "feed"}}, Protocol::SoftErrorCode},
    };
    // Each case is refused and so leaves the friendships alone, which lets the cases share one
    // setup.
    for (const Case& c : cases) {
        const BackendResponse response = c.player.SendEvent(c.eventKey, c.attributes);
        EXPECT_EQ(ErrorCode(response), c.code) << c.what;
        EXPECT_FALSE(ErrorText(response, "message").empty()) << c.what;
    }
}

TEST_F(FriendRules, ADeclinedRequestTellsTheAskerAndIsGone) {
    ann.Do("CreateFriendRequest", {{"targetPlayer", bob.Id()}});
    bob.Do("RejectFriendRequest", {{"FriendId", ann.Id()}});
    EXPECT_EQ(ann.TakeMessage(".ScriptMessage_RejectFriendRequest")["data"]["PlayerId"], bob.Id());
    EXPECT_TRUE(EntryOf(bob, ann).is_null());
    // Asked again, it can be accepted.
    Befriend(ann, bob);
    // Bob ends the friendship though Ann asked for it. She is told, and her own list loses him
    // too.
    bob.Do("RemoveFriend", {{"PlayerId", ann.Id()}});
    EXPECT_EQ(ann.TakeMessage(".ScriptMessage_FriendRemoved")["data"]["PlayerId"], bob.Id());
    EXPECT_TRUE(EntryOf(ann, bob).is_null());
}

TEST_F(FriendRules, AnInviteLinkBefriendsBothAndVestsForANewcomer) {
    const Json invite = ann.Do("GenerateFriendInviteURL");
    const std::string url = invite["inviteUrl"];
    EXPECT_THAT(url, testing::MatchesRegex("http://[^/]+/invite\\?id=[0-9a-f]+"));
    // Asking again gives the same link and not a second one.
    EXPECT_EQ(ann.Do("GenerateFriendInviteURL")["inviteUrl"], url);
    // Skips the three characters of "id=" and keeps the rest as the id.
    const std::string id = url.substr(url.find("id=") + 3);

    // Dan's account is made after the link, which makes him the newcomer who counts for Ann.
    TestClient dan(server);
    dan.LogIn();
    // Following the link is enough: no request waits for Ann's answer, and both are friends at
    // once.
    EXPECT_EQ(dan.Do("AcceptFriendUrl", {{"FriendRequestId", id}})["acceptFriendResult"]["PlayerId"], ann.Id());
    EXPECT_EQ(ann.TakeMessage(".ScriptMessage")["data"]["playerDetails"]["invites_vested"], 1);
    EXPECT_EQ(EntryOf(ann, dan)["req"], 2);
    EXPECT_EQ(EntryOf(dan, ann)["req"], 2);
    // Followed again, even after unfriending, or by its maker, it counts nothing more; asking for the link again is
    // no invitation of its own.
    dan.Do("AcceptFriendUrl", {{"FriendRequestId", id}});
    dan.Do("RemoveFriend", {{"PlayerId", ann.Id()}});
    dan.Do("AcceptFriendUrl", {{"FriendRequestId", id}});
    EXPECT_EQ(ErrorCode(ann.SendEvent("AcceptFriendUrl", {{"FriendRequestId", id}})), Protocol::SoftErrorCode);
    ann.Do("GenerateFriendInviteURL");
    // Four uses of the link and three requests for it leave each count at 1.
    const Json details = ann.LogIn()["playerDetails"];
    EXPECT_EQ(details["invites_vested"], 1);
    EXPECT_EQ(details["invites_sent"], 1);
}

TEST_F(FriendRules, OnlyAFriendCanBeChallenged) {
    // The same request as in the helper, but for Cat, who is online and no friend of Ann's.
    const BackendResponse response = ann.Send(BackendRequest("CreateChallengeRequest")
                                                  .Set("challengeShortCode", "FriendMatch")
                                                  .Set("usersToChallenge", Json::array({cat.Id()}))
                                                  .Set("scriptData", {{"gameMode", "friendly"}}));
    EXPECT_EQ(ErrorCode(response), Protocol::SoftErrorCode);
}

TEST_F(FriendRules, AStaleChallengeIsRefusedAsInvalid) {
    Befriend(ann, bob);
    struct Case {
        const char* what;
        // Brings the fresh challenge into the state that the case is about; it is given the
        // challenge's id.
        std::function<void(const std::string&)> before;
        TestClient& player;
        const char* request;
    };
    // In the first three cases the challenge has already been answered. In the last two it is
    // still open, but the player is not the one who may accept it.
    const Case cases[] = {
        {"accepted twice", [&](auto& id) { Answer(bob, "AcceptChallengeRequest", id); }, bob, "AcceptChallengeRequest"},
        {"declined after a withdrawal", [&](auto& id) { Answer(ann, "WithdrawChallengeRequest", id); }, bob,
         "DeclineChallengeRequest"},
        {"withdrawn after a decline", [&](auto& id) { Answer(bob, "DeclineChallengeRequest", id); }, ann,
         "WithdrawChallengeRequest"},
        {"accepted by its issuer", [](auto&) {}, ann, "AcceptChallengeRequest"},
        {"accepted by a third", [](auto&) {}, cat, "AcceptChallengeRequest"},
    };
    for (const Case& c : cases) {
        // A new challenge for each case, since the one before has been used up.
        const std::string id = Challenge();
        c.before(id);
        const BackendResponse response = Answer(c.player, c.request, id);
        EXPECT_EQ(ErrorText(response, "challengeInstanceId"), "INVALID") << c.what;
        EXPECT_EQ(ErrorCode(response), Protocol::SoftErrorCode) << c.what;
        // Closes a challenge that the case left open before the next is made. The response is not
        // looked at, because the challenge may already be over.
        Answer(ann, "WithdrawChallengeRequest", id);
    }
}

TEST_F(FriendRules, AnAnsweredChallengeTellsBothSides) {
    Befriend(ann, bob);
    const std::string declined = Challenge();
    // Declining and withdrawing each tell the side that did not act, while accepting tells both.
    Answer(bob, "DeclineChallengeRequest", declined);
    EXPECT_EQ(ann.TakeMessage(".ChallengeDeclinedMessage")["challenge"]["challengeId"], declined);
    const std::string withdrawn = Challenge();
    Answer(ann, "WithdrawChallengeRequest", withdrawn);
    EXPECT_EQ(bob.TakeMessage(".ChallengeWithdrawnMessage")["challenge"]["challengeId"], withdrawn);

    const std::string accepted = Challenge();
    Answer(bob, "AcceptChallengeRequest", accepted);
    for (TestClient* player : {&ann, &bob}) {
        EXPECT_EQ(player->TakeMessage(".ChallengeAcceptedMessage")["challenge"]["challengeId"], accepted);
        // Both sides get the same account of it: Ann is the challenger, even in Bob's message, and
        // the game mode is the one sent when the challenge was made.
        const Json started = player->TakeMessage(".ChallengeStartedMessage")["challenge"];
        EXPECT_EQ(started["challenger"]["id"], ann.Id());
        EXPECT_EQ(started["scriptData"]["gameMode"], "friendly");
    }
}

TEST_F(FriendRules, AnUnansweredChallengeExpiresAfterAnHourForBoth) {
    Befriend(ann, bob);
    const std::string id = Challenge();
    // One second past the hour of 3600 seconds.
    server.Admin({"clock", "3601"});
    for (TestClient* player : {&ann, &bob})
        EXPECT_EQ(player->TakeMessage(".ChallengeExpiredMessage")["challenge"]["challengeId"], id);
    // An expired challenge is refused like one that has been answered.
    EXPECT_EQ(ErrorText(Answer(bob, "AcceptChallengeRequest", id), "challengeInstanceId"), "INVALID");
}

TEST_F(FriendRules, APrivateMatchPairsTheTwoFriendsOnly) {
    Befriend(ann, bob);
    const std::string id = Challenge();
    // Not before the challenge has started, and never for a third player.
    EXPECT_EQ(ErrorCode(ann.Send(PrivateSearch(ann, id))), Protocol::SoftErrorCode);
    Answer(bob, "AcceptChallengeRequest", id);
    // The same search that was refused a moment ago passes, now that Bob has accepted.
    EXPECT_FALSE(ann.Send(PrivateSearch(ann, id)).HasErrors());
    // Cat knows the right group and is still refused, so the id alone does not let a player in.
    EXPECT_EQ(ErrorCode(cat.Send(PrivateSearch(cat, id))), Protocol::SoftErrorCode);
    // The second of the two searches completes the pair, and the match is found.
    EXPECT_FALSE(bob.Send(PrivateSearch(bob, id)).HasErrors());

    const Json match = ann.TakeMessage(Protocol::MatchFoundMessage);
    // The next line reads the second participant, so the test stops here if there is none.
    ASSERT_EQ(match["participants"].size(), 2);
    EXPECT_EQ(match["participants"][1]["id"], bob.Id());
    EXPECT_EQ(match["matchData"]["game_mode"], "friendly");
    // Both messages must name one and the same match.
    EXPECT_EQ(bob.TakeMessage(Protocol::MatchFoundMessage)["matchId"], match["matchId"]);
}

} // namespace
} // namespace Stonefray
