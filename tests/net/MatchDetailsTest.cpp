/*
 * Turns match messages, written as JSON, into match details and a match instance, then reads back
 * what the game would use. One test takes a complete message, the other takes messages with wrong
 * types and expects defaults.
 */
#include "data/GlobalConfig.h"
#include "data/profile/PublicUserProfile.h"
#include "net/MatchInstance.h"
#include "support/EngineTest.h"

#include <nlohmann/json.hpp>

namespace Stonefray {
namespace {

using MatchRecord = EngineTest;

TEST_F(MatchRecord, ALonePlayerIsGivenTheComputerThatWasOffered) {
    GlobalConfig::WithShippedTables();
    const Json data = Json::parse(R"({"game_mode": "arena", "challengeId": "", "challengeShortCode": "",
        "forced_arena_id": 2102, "matchmakingConfig": {"force_ai": true, "skill_rating": 900, "match_short_code": "a",
        "match_group": "b", "ai": {"name": "Moss", "persona_id": "8003", "skill": 950, "avatar_id": 7001}}})");
    const Json me = {{"id", "me"}, {"peerId", 1}, {"participantData", {{"displayName", "Ada"}}}};
    const MatchInstance match(MatchDetails::Create(
        {{"matchId", "12345678zz"}, {"matchData", data}, {"participants", {me}}, {"host", "relay"}, {"port", 7}}));

    // The seed is the first eight characters of the match id read as hexadecimal, so the trailing
    // "zz" plays no part.
    EXPECT_EQ(match.RandomSeed(), 0x12345678u);
    EXPECT_EQ(match.EquippedArenaId, 2102);
    EXPECT_TRUE(match.GameMode && match.Details->IsVsAI());
    EXPECT_EQ(match.Details->m_server.m_Port, 7);
    EXPECT_EQ(match.Details->ParticipantWithId("me")->m_Profile->DisplayName, "Ada");
    // Only one participant is listed, so the offered computer takes player index 1, with its
    // persona as player id.
    EXPECT_EQ(match.Details->ParticipantWithPlayerIndex(1)->m_PlayerId, "8003");
    // The persona is held as a number, yet must go back as the string "8003".
    EXPECT_EQ(match.Details->m_data.ToGSData(), data) << "a rematch sends it back";
}

TEST_F(MatchRecord, MalformedMessagesGiveDefaults) {
    GlobalConfig::WithShippedTables();
    EXPECT_FALSE(MatchInstance(MatchDetails::Create(Json::parse(R"({"matchId": 5, "participants": [1]})"))).GameMode);
    EXPECT_EQ(MatchmakingConfig::FromGSData(Json::parse(R"({"ai": {"persona_id": "x"}})"))->ai.persona_id, 8000);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Failed to parse ai persona from: 'x'"));
}

} // namespace
} // namespace Stonefray
