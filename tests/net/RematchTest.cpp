#include "backend/core/Backend.h"
#include "foundation/serialisers/RawBinarySerialiser.h"
#include "net/RealTimeConnectionManager.h"
#include "net/RematchButton.h"
#include "net/packets/SmallPackets.h"
#include "support/MatchTest.h"
#include "ui/widgets/BasicButton.h"

#include <nlohmann/json.hpp>

namespace Stonefray {
namespace {

using RematchTest = MatchTest;

// The match comes without a matchmaking config, as a friend match does. The computer says yes every time it is asked,
// so it votes twice: once by itself and once in answer to the press.
TEST_F(RematchTest, TwoYesesBeginOneSearchAndItsFailureLetsThePlayerLeave) {
    std::vector<std::pair<Json, ResponseCallback>> tickets;
    Backend::Instance().Transport = [&](const BackendRequest& request, ResponseCallback onResponse) {
        if (request.Body().value("@class", "") == ".MatchmakingRequest")
            tickets.emplace_back(request.Body(), std::move(onResponse));
    };
    Begin({.gameMode = "casual", .opponent = MatchSetup::Opponent::Computer});
    GameObject& root = Spawn(R"(
/Leave: {inherits: UI/Button}
/Rematch:
  inherits: Battle/Rematch
  with: {done: Leave}
  RematchButton: {AIInitiateRematchChance: 100, AIRespondRematchChance: 100})");
    auto& rematch = *Ref(Ref(root.Find("Rematch"))->GetComponent<RematchButton>());
    const BasicButton& leave = *Ref(Ref(root.Find("Leave"))->GetComponent<BasicButton>());
    Step();
    rematch.OnButtonClicked();
    EXPECT_TRUE(rematch.WantsRematch(0));
    Advance(6);

    ASSERT_EQ(tickets.size(), 1u);
    EXPECT_EQ(tickets[0].first["matchShortCode"], "RematchAI");
    EXPECT_EQ(tickets[0].first["matchGroup"], "5a1b2c3d00000001");
    EXPECT_FALSE(leave.InputEnabled());
    tickets[0].second(BackendResponse(Json::parse(R"({"error": {"code": "broken"}})")));
    EXPECT_TRUE(leave.InputEnabled());
    TakeErrors();
}

// The other device can reach its results first: its yes, heard before this device shows the vote, still counts.
TEST_F(RematchTest, AYesHeardBeforeTheResultsShowCountsOnceTheyDo) {
    int searches = 0;
    Backend::Instance().Transport = [&](const BackendRequest& request, ResponseCallback) {
        searches += request.Body().value("@class", "") == ".MatchmakingRequest";
    };
    Begin({.gameMode = "casual", .opponent = MatchSetup::Opponent::Computer});
    VoteRematchPacket vote;
    vote.m_fromPlayerIndex = 1;
    vote.m_wantRematch = true;
    RawBinarySerialiser bytes;
    vote.Serialise(bytes);
    RealTimeConnectionManager::Instance().OnPacketReceived(
        {.OpCode = static_cast<int>(vote.GetTypeEnum()), .Sender = 2, .Payload = bytes.GetData()});

    GameObject& root = Spawn(R"(
/Leave: {inherits: UI/Button}
/Rematch:
  inherits: Battle/Rematch
  with: {done: Leave}
  RematchButton: {AIInitiateRematchChance: -1, AIRespondRematchChance: -1})");
    auto& rematch = *Ref(Ref(root.Find("Rematch"))->GetComponent<RematchButton>());
    Step();
    EXPECT_TRUE(rematch.WantsRematch(1));
    EXPECT_FALSE(rematch.WantsRematch(0));
    EXPECT_EQ(searches, 0);
    rematch.OnButtonClicked();
    EXPECT_EQ(searches, 1);
}

} // namespace
} // namespace Stonefray
