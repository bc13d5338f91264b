/*
 * Drives the challenge singleton through both sides of a friendly match while the test plays the
 * backend. Calls on the manager put requests in sent, Answer and Succeed reply to them, and
 * Message builds the pushes raised on the message centre's static events. Results are read from
 * the gathered states, the created counter and the manager's own lookups. An answer takes its
 * request out of sent, so a size of 1 after an answer means that a follow-up has gone out.
 */
#include "social/friends/ChallengeManager.h"
#include "backend/core/GameSparksMessageCentre.h"
#include "support/ScriptedBackend.h"

#include <gtest/gtest.h>

namespace Stonefray {
namespace {

using State = Challenge::State;
using Centre = GameSparksMessageCentre;

// The id and the challenger are what the manager's lookups go by: Message("c2") makes a challenge
// that is found under player "ann".
BackendMessage Message(const std::string& id, const std::string& challengerId = "ann") {
    return BackendMessage(Json{{"challenge",
                                {{"challengeId", id},
                                 {"shortCode", "FriendMatch"},
                                 {"challenger", {{"id", challengerId}, {"name", "Ann"}}},
                                 {"scriptData", {{"gameMode", "friendly"}}}}}});
}

class ChallengeManagerTest : public ScriptedBackendTest {
protected:
    ChallengeManagerTest() {
        manager.OnChallengeStateChanged.Add(&manager,
                                            [this](const ChallengePtr&, State state) { states.push_back(state); });
    }
    ChallengePtr Create() {
        return manager.CreateChallenge("FriendMatch", "bob", "friendly",
                                       {&manager, [this](const ChallengePtr&) { ++created; }});
    }
    std::string LastClass() const { return sent.back().request.Body().value("@class", ""); }

    ChallengeManager& manager = ChallengeManager::Instance();
    std::vector<State> states;
    int created = 0;
};

TEST_F(ChallengeManagerTest, OnlyOneOutgoingChallengeIsPendingAtATime) {
    const ChallengePtr first = Create();
    EXPECT_EQ(Create(), first);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(manager.GetOutgoingChallenge(), first);
}

TEST_F(ChallengeManagerTest, AFailedCreateClearsTheSlotAndClosesTheWait) {
    const ChallengePtr first = Create();
    Answer(R"({"@class": ".CreateChallengeResponse", "error": {"code": 8007, "message": "No."}})");
    // Without a popup to show it in, the refusal is logged as a lost connection.
    EXPECT_EQ(TakeErrors().size(), 1);
    EXPECT_EQ(manager.GetOutgoingChallenge(), nullptr);
    EXPECT_EQ(states, std::vector{State::Invalid});
    // A different record shows that the slot is free, since Create hands back the pending one for
    // as long as it is held.
    EXPECT_NE(Create(), first);
    EXPECT_EQ(LastClass(), ".CreateChallengeRequest");
}

TEST_F(ChallengeManagerTest, ACancelBeforeTheCreateReplyWithdrawsOnceTheIdArrives) {
    const ChallengePtr challenge = Create();
    manager.WithdrawChallengeRequest(challenge);
    // Until the reply brings an id the withdrawal has nothing to name, so it waits; the one
    // request here is still the create.
    EXPECT_EQ(sent.size(), 1);
    Answer(R"({"challengeInstanceId": "c1"})");
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(LastClass(), ".WithdrawChallengeRequest");
    EXPECT_EQ(sent.back().request.Body()["challengeInstanceId"], "c1");
    // The creation callback stays silent, as the caller has already given the challenge up.
    EXPECT_EQ(created, 0);
    EXPECT_EQ(manager.GetOutgoingChallenge(), nullptr);
}

TEST_F(ChallengeManagerTest, MessagesChangeOnlyTheChallengeTheyName) {
    struct Case {
        const char* what;
        Centre::MessageEvent& event;
        std::string id;
        std::optional<State> state;
        bool stillPending;
    };
    // An empty state means that no state event may be raised: a win frees the slot without one,
    // while an acceptance raises one and keeps the slot.
    const Case cases[] = {
        {"accepted, another", Centre::OnChallengeAccepted, "old", std::nullopt, true},
        {"declined, another", Centre::OnChallengeDeclined, "old", std::nullopt, true},
        {"accepted", Centre::OnChallengeAccepted, "c1", State::Accepted, true},
        {"declined", Centre::OnChallengeDeclined, "c1", State::Declined, false},
        {"lapsed", Centre::OnChallengeLapsed, "c1", State::Invalid, false},
        {"expired", Centre::OnChallengeExpired, "c1", State::Invalid, false},
        {"won", Centre::OnChallengeWon, "c1", std::nullopt, false},
    };
    for (const Case& c : cases) {
        // Some rounds leave their challenge in the slot, and Create would return it instead of
        // sending, so the slot is emptied first. Clearing sent then leaves the create as the
        // request that Answer meets.
        manager.WithdrawAllOutgoingChallengeRequests();
        sent.clear();
        const ChallengePtr challenge = Create();
        Answer(R"({"challengeInstanceId": "c1"})");
        states.clear();
        c.event(Message(c.id));
        EXPECT_EQ(states, c.state ? std::vector{*c.state} : std::vector<State>{}) << c.what;
        EXPECT_EQ(manager.GetOutgoingChallenge() == challenge, c.stillPending) << c.what;
    }
}

TEST_F(ChallengeManagerTest, AStaleAcceptDropsTheChallenge) {
    Centre::OnChallengeIssued(Message("c2"));
    const ChallengePtr incoming = manager.GetIncomingChallengeFromPlayer("ann");
    ASSERT_NE(incoming, nullptr);
    EXPECT_EQ(manager.PendingChallengeCount(), 1);
    manager.AcceptChallenge(incoming);
    // The second accept logs an error and sends nothing, which is why one request is expected
    // below.
    manager.AcceptChallenge(incoming);
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"Challenge not found"});
    ASSERT_EQ(sent.size(), 1);
    Answer(
        R"({"@class": ".AcceptChallengeResponse", "error": {"code": 8007, "message": "Gone.", "challengeInstanceId": "INVALID"}})");
    // The error names "INVALID" and not "c2", so the record must be found by other means than the
    // id in the reply.
    EXPECT_EQ(incoming->ChallengeState, State::Invalid);
    EXPECT_EQ(manager.PendingChallengeCount(), 0);
}

TEST_F(ChallengeManagerTest, AStartedChallengeSearchesForItsPrivateMatchAndAFailureEndsIt) {
    Centre::OnChallengeIssued(Message("c3"));
    const ChallengePtr incoming = manager.GetIncomingChallenge("c3");
    manager.AcceptChallenge(incoming);
    Succeed();
    // Even a challenge that is no longer held starts its match.
    for (const char* id : {"unknown", "c3"}) {
        // Drops the unanswered search of the round before, so that the failure after the loop
        // meets the search for c3.
        sent.clear();
        Centre::OnChallengeStarted(Message(id));
        ASSERT_EQ(sent.size(), 1) << id;
        const Json search = sent.back().request.Body();
        EXPECT_EQ(search["matchShortCode"], "PrivateMatch") << id;
        EXPECT_EQ(search["matchGroup"], id) << id;
    }
    // The start takes the challenge out of the pending ones, yet the record held here goes on
    // changing: Started now, Invalid once the search fails.
    EXPECT_EQ(incoming->ChallengeState, State::Started);
    EXPECT_EQ(manager.PendingChallengeCount(), 0);
    // A joining popup watches the record, so a failed search must mark it.
    Answer(R"({"@class": ".MatchmakingResponse", "error": {"code": 8007, "message": "Not yours."}})");
    EXPECT_EQ(incoming->ChallengeState, State::Invalid);
}

} // namespace
} // namespace Stonefray
