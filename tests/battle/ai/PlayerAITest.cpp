/*
 * Tests the computer opponent at three levels: whole battles through the simulation, the deck it
 * builds, and the card scripts that choose a lane and row from a view of the board. Battle tests
 * set up sides and personas, run frames and watch the commands that are added. Script tests place
 * cards by hand, let those commands run, and then ask for a move directly. Player 0 is the person
 * and player 1 the computer.
 */
#include "battle/ai/PlayerAI.h"

#include "backend/startup/RemoteConfigManager.h"
#include "battle/ai/AIDeck.h"
#include "battle/view/input/Dock.h"
#include "battle/view/input/UnitButton.h"
#include "data/GlobalConfig.h"
#include "data/cards/CardDetails.h"
#include "data/profile/StonefrayUser.h"
#include "engine/core/Scenes.h"
#include "foundation/serialisers/RawBinarySerialiser.h"
#include "net/MatchInstance.h"
#include "net/RealTimeConnectionManager.h"
#include "net/packets/SmallPackets.h"
#include "support/MatchTest.h"

#include <nlohmann/json.hpp>

namespace Stonefray {
namespace {

constexpr int Imp = 1001, Tinker = 1002, Dodo = 1008, Comet = 1011, Timber = 1500, ManaBlock = 1506;

class Computer : public MatchTest {
protected:
    void BeginAgainst(int personaId, float rating = 0) {
        Begin({.opponent = MatchSetup::Opponent::Computer, .personaId = personaId, .skillRating = rating});
    }

    /// The board as player 1 sees it, once the commands given so far have run.
    BoardView Look(Fixed64 averageAttack = 20) {
        RunFrames(CommandDelay + 1);
        BoardView view(Board(), 1);
        view.RefreshBoardView(averageAttack, m_Random);
        return view;
    }

    static const BaseAICardScript& ScriptOf(int cardId) {
        return *GlobalConfig::Instance()->GetCardDetails(cardId)->AIScript();
    }

    // A fixed seed makes the random choices the same in every run.
    fgRandom m_Random{1};
};

// The person gives no commands at all, so the lead at the end is the computer's own work. The set
// gathers each type of command used along the way.
TEST_F(Computer, BeatsAnIdlePlayerWithCardsAndFormations) {
    BeginAgainst(8000);
    std::set<UserCommand::Type> used;
    Sim().OnUserCommandAdded.Add(this, [&](const UserCommand& command) { used.insert(command.m_Type); });
    RunUntil(GameState::GAME_OVER);

    EXPECT_EQ(Game().GetPlayerInLead(), 1);
    EXPECT_THAT(used, testing::IsSupersetOf({UserCommand::Type::SpawnUnit, UserCommand::Type::SpawnBlock,
                                             UserCommand::Type::ChargeMana, UserCommand::Type::DrawUnitCard}));
}

TEST_F(Computer, IsSoftenedOnlyForANewPlayersRating) {
    GameObject::Create("Remote")->AddComponent<RemoteConfigManager>();
    // The manager has to outlive the scene loads, as a match is begun twice.
    Scenes::MakePersistent(RemoteConfigManager::Instance()->Owner());
    // By the rating that the match gives the player, which the server's check reads too, whatever the device's own
    // profile says.
    for (const auto& [rating, soft] : {std::pair(149.0f, true), std::pair(150.0f, false)}) {
        // The profile is given the opposite of the match's rating, 1000 when the match says 149
        // and 0 when it says 150, so reading the wrong one would turn the results round.
        StonefrayUser::GetLocalUser().SkillRating = soft ? 1000.0f : 0.0f;
        BeginAgainst(8007, rating);
        Side(0).MaxHitPoints = 10;
        Side(0).HitPoints = 3;
        // Nine is just above the eight mana that the softened computer is held to, so a single
        // frame shows the difference.
        Side(1).SetMana(9);
        RunFrames(1);

        EXPECT_EQ(Side(1).CurrentDeck->IsInDeck(Imp), !soft);
        EXPECT_EQ(Side(1).Mana() <= 8, soft);
        // With 30% of their hearts the person keeps more than the quarter at which the computer slows.
        EXPECT_NEAR(Side(1).AI()->ManaRegenMultiplier.ToFloat(), 1, 1e-6f);
        Side(0).HitPoints = 1;
        RunFrames(1);
        // A tenth of the hearts, two fifths of that quarter: (2/5)².
        EXPECT_NEAR(Side(1).AI()->ManaRegenMultiplier.ToFloat(), soft ? 0.16f : 1, 1e-6f);
    }
}

TEST_F(Computer, DoesNothingWhilePausedAndSurvivesAHopelessPersona) {
    // Pausing is tested first, then two personas that leave the computer little to work with: a
    // deck of blocks alone, and thirteen lane ranks of which only the last has any chance.
    BeginAgainst(8007);
    int commands = 0;
    Sim().OnUserCommandAdded.Add(this, [&](const UserCommand&) { ++commands; });
    Side(1).AI()->Paused = true;
    RunSeconds(10);
    EXPECT_EQ(commands, 0);

    AI_Persona blocksOnly, tooManyRanks;
    blocksOnly.m_ForcedDeck = {1501};
    tooManyRanks.m_ForcedDeck = {Tinker};
    tooManyRanks.m_LanePlayChance = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    Side(1).AI()->Paused = false;
    for (const AI_Persona& persona : {blocksOnly, tooManyRanks}) {
        Side(1).AI()->SetPersona(persona);
        Play(0, Tinker, 4, 2);
        // Reset after the person's Tinker is played, so that its command is not counted as the
        // computer's.
        commands = 0;
        RunSeconds(15);
        EXPECT_GT(commands, 0);
    }
}

TEST_F(Computer, DealsItsNewHandOntoTheDockOnlyWhenItPlaysTheLocalSide) {
    AI_Persona dodos;
    dodos.m_ForcedDeck = {Dodo};
    const auto dockShowsOnly = [](int cardId) {
        return std::ranges::all_of(Dock::Instance()->m_UnitButtons,
                                   [&](const UnitButton* button) { return button->DealtCardId() == cardId; });
    };
    for (const int side : {0, 1}) {
        BeginAgainst(8000);
        // Makes sure the dock does not already show only this card, or the check after the new
        // hand would prove nothing.
        ASSERT_FALSE(dockShowsOnly(Dodo));
        // On side 0 this turns the person's own side into a computer player, the one case in which
        // the new hand belongs on the dock.
        Side(side).m_IsAI = true;
        Side(side).MakeAI();
        Side(side).AI()->SetPersona(dodos);
        // Expected to be true for the local side and false for the other.
        EXPECT_EQ(dockShowsOnly(Dodo), side == GameManager::s_LocalPlayerIndex) << "side " << side;
    }
}

TEST_F(Computer, ShowsItsTauntsOnBothDevicesAfterTheirDelay) {
    BeginAgainst(8000);
    AI_Persona boastful;
    boastful.m_ForcedDeck = {Tinker};
    // A chance of 100 makes the taunt certain, so the test depends only on its delay.
    boastful.m_ChanceOfScoreTaunt = 100;
    Side(1).AI()->SetPersona(boastful);
    // Past the greeting, which may or may not come.
    RunSeconds(4);
    // A connection that is being made counts what is sent to it.
    const MatchInstance online(MatchDetails::Create(
        {{"matchId", "0123456789abcdef01234567"},
         {"matchData", {{"game_mode", "arena"}}},
         {"participants",
          {{{"id", StonefrayUser::GetLocalUser().PlayerId}, {"peerId", 1}}, {{"id", "watcher"}, {"peerId", 2}}}},
         {"host", "127.0.0.1"},
         {"port", 9},
         {"accessToken", "t"}}));
    RealTimeConnectionManager& relay = RealTimeConnectionManager::Instance();
    relay.JoinMatch(online, {this, [](bool) {}});
    std::vector<int> shown;
    TauntPacket::OnTauntPacket.Add(this, [&](const TauntPacket& taunt) { shown.push_back(taunt.m_fromPlayerIndex); });

    Side(1).AI()->OnDoDamage();
    // Nine tenths of a second in frames, just short of the shortest delay.
    RunFrames(Simulation::SimulationRateHtz * 9 / 10);
    EXPECT_THAT(shown, testing::IsEmpty()) << "a taunt waits at least a second";
    RunSeconds(3);
    EXPECT_THAT(shown, testing::ElementsAre(1));
    RawBinarySerialiser payload;
    TauntPacket().Serialise(payload);
    // An empty taunt is serialised for its size alone. The largest packet sent being exactly that
    // size shows that the taunt went out and that nothing bigger did.
    EXPECT_EQ(relay.Stats().LargestPacketOut, payload.GetDataSize()) << "the other device is told";
    // The handler refers to a list local to this test, so it must be gone before the list is.
    TauntPacket::OnTauntPacket.RemoveAll(this);
    relay.CloseConnections("test");
}

TEST_F(Computer, BuildsItsDeckFromWhatThePersonOwns) {
    Load();
    AI_Persona persona;
    persona.m_MagicCardsCount = {0, 0};
    // The forced card 1004 reaches the deck while 9999 does not, and the remaining places are
    // filled up to nine cards.
    persona.m_ForcedCards = {1004, 9999};
    std::vector<int> ids;
    for (const Deck::Card& card : GenerateDeck(persona, Game().Setup()->LocalPlayer, false, m_Random).m_Cards)
        ids.push_back(card.CardId());
    EXPECT_THAT(ids, testing::UnorderedElementsAre(1004, 1001, 1002, 1005, 1007, 1008, 1501, 1502, 1507));
}

// Both Tinkers threaten a lane, but three blocks stand before the one in lane 7, so lane 3 comes
// first with the full weight of 1. Lane 5 is empty and no threat, and the person's block in lane 0
// makes that the last lane to attack.
TEST_F(Computer, RanksTheLaneOfAnUnhinderedEnemyFirst) {
    Begin();
    Play(0, Tinker, 3, 5);
    Play(0, Tinker, 7, 5);
    for (const int row : {9, 10, 11})
        Play(1, Timber, 7, row);
    Play(0, Timber, 0, 2);
    const BoardView view = Look();

    EXPECT_EQ(view.LaneThreat()[0].m_Lane, 3);
    EXPECT_EQ(view.LaneThreat()[0].m_Weight, 1);
    EXPECT_FALSE(view.IsLaneThreatened(5));
    EXPECT_EQ(view.LaneAttackPriority().back().m_Lane, 0);
}

// The blocks in lane 1 stand in rows 5, 4 and 2: two touch and one is apart, which gives the two
// runs counted below. Lane 0 holds a unit but no block, so lane 2 is the first that is empty.
TEST_F(Computer, ScriptsAimAtWhatTheirCardsAreGoodAgainst) {
    Begin();
    Play(0, Tinker, 0, 1);
    for (const int row : {5, 4, 2})
        Play(0, Timber, 1, row);
    Play(0, ManaBlock, 8, 3);
    const BoardView view = Look();

    const struct {
        int card;
        AIMove expected;
    } attacks[] = {
        {Imp, {2, 6, 99}},  // The first empty lane.
        {Dodo, {1, 6, 16}}, // Two runs of blocks and two gaps.
        {1007, {1, 13, 4}}, // Three blocks count as two.
        {1012, {5, 3, 5}},  // The mana block's row.
        {1014, {1, 9, 20}}, // Lane 0 has no block, but is the edge.
    };
    for (const auto& [card, expected] : attacks) {
        // A script that finds no move yields a default one, so the comparison fails with the
        // card's number instead of reading an empty optional.
        const AIMove move = ScriptOf(card).GetBestAttackingMove(view, m_Random).value_or(AIMove{});
        EXPECT_EQ(std::pair(move.m_CellX, move.m_CellZ), std::pair(expected.m_CellX, expected.m_CellZ)) << card;
        EXPECT_FLOAT_EQ(move.m_Value, expected.m_Value) << card;
    }
    EXPECT_FALSE(ScriptOf(1005).GetBestAttackingMove(view, m_Random)) << "a healer needs friends";
}

// Three costly units side by side drive the score past 1e18. A sum that wrapped round would come
// out negative or small and fail the last check. The lane bound shows that the crowd is chosen
// over the lone Tinker in lane 0.
TEST_F(Computer, ACrowdOfCostlyUnitsDoesNotOverflowItsScore) {
    Begin();
    Play(0, Tinker, 0, 2);
    for (const int lane : {5, 6, 7})
        Play(0, Dodo, lane, 4);
    const std::optional<AIMove> move = ScriptOf(Comet).GetBestDefensiveMove(Look(), m_Random);

    ASSERT_TRUE(move);
    EXPECT_GE(move->m_CellX, 4);
    EXPECT_GT(move->m_Value, 1e18f);
}

} // namespace
} // namespace Stonefray
