// The rules judge each command by the books that the turns keep. Here the opponent's side is played by commands that
// join its own turns, as the computer's do, so that each case is judged as every device would judge it.

#include "battle/sim/Hand.h"
#include "battle/units/blocks/BlockControl.h"
#include "data/GlobalConfig.h"
#include "data/Identifiers.h"
#include "data/cards/CardDetails.h"
#include "data/cards/Deck.h"
#include "data/constants/Cards.h"
#include "engine/core/Content.h"
#include "engine/core/Files.h"
#include "support/MatchTest.h"

#include <nlohmann/json.hpp>

namespace Stonefray {
namespace {

using namespace testing;

class CommandRules : public MatchTest {
public:
    static constexpr int Forger = 1;

    CommandRules() { Begin(); }

private:
    int m_Refusals = 0;

public:
    static Player& Side() { return MatchTest::Side(Forger); }
    static const Deck::Card& CardInSlot(int slot) { return *Side().TurnHand->GetUnitCard(slot); }
    /// A cell in the middle of the forger's own half.
    static const BoardCell& OwnCell() { return *Board().GetCell(2, OwnRow()); }
    static int OwnRow() { return Board().TotalRows() - 3; }
    /// The refusals since the last call. None is an error of this device's.
    int RefusalsLogged() {
        return Sim().RefusedCommandsCount() - std::exchange(m_Refusals, Sim().RefusedCommandsCount());
    }
    static int AnyCardNotInHand() {
        for (int id = Identifiers::UnitCardLevelId_Begin;; ++id)
            if (!Side().TurnHand->IsUnitCardInHand(id) && GlobalConfig::Instance()->CardSceneObject(id))
                return id;
    }
    /// A spawn, its charge and its draw, as a game adds them for a card played from the slot.
    static void PlayCard(int cardId, int level, const BoardCell& cell, int slot = 0) {
        Sim().AddUserCommand(UserCommandSpawnUnit(Forger, cardId, level, cell.m_CellX, cell.m_CellZ));
        Sim().AddUserCommand(
            UserCommandChargeMana(Forger, GlobalConfig::Instance()->GetAnyCardDetails(cardId)->ManaCost()));
        Sim().AddUserCommand(UserCommandDrawUnitCard(Forger, slot));
    }
};

TEST_F(CommandRules, ASpawnIsPaidFromTheTurnsAndNeedsTheCardAtItsLevelOnItsOwnSide) {
    // The match is loaded again for each case, so cells are named by their place.
    const auto inSlot = [](int level, int row) {
        return [level, row] {
            PlayCard(CardInSlot(0).CardId(), level ? level : CardInSlot(0).Level(), *Board().GetCell(2, row));
        };
    };
    const int own = OwnRow();
    const struct {
        const char* name;
        Fixed64 mana;
        std::function<void()> play;
        size_t units;
        /// A refused spawn leaves its slot unplayed, so that the draw which follows it is refused as well.
        int refusals;
    } cases[] = {
        {"as a game plays it", 10, inSlot(0, own), 1, 0},
        {"without the mana", 0, inSlot(0, own), 0, 2},
        {"at level 15", 10, inSlot(15, own), 0, 2},
        {"a card that is not in the hand", 10, [] { PlayCard(AnyCardNotInHand(), 1, OwnCell()); }, 0, 2},
        {"in the opponent's half", 10, inSlot(0, 3), 0, 2},
        {"at the opponent's wall", 10, inSlot(0, 0), 0, 2},
        {"the same card twice before it is drawn again", 10,
         [] {
             const Deck::Card card = CardInSlot(0);
             Sim().AddUserCommand(UserCommandSpawnUnit(Forger, card.CardId(), card.Level(), 2, OwnCell().m_CellZ));
             Sim().AddUserCommand(UserCommandSpawnUnit(Forger, card.CardId(), card.Level(), 3, OwnCell().m_CellZ));
         },
         1, 1},
    };
    for (const auto& [name, mana, play, units, refusals] : cases) {
        SCOPED_TRACE(name);
        Begin();
        RefusalsLogged();
        Side().SetMana(mana);
        const Deck::Card played = CardInSlot(0);
        play();
        RunFrames(CommandDelay);
        EXPECT_EQ(Sim().Units().size(), units);
        EXPECT_EQ(RefusalsLogged(), refusals);
        EXPECT_TRUE(Game().IsGamePlaying());
        EXPECT_FALSE(Sim().HasFaulted());
        if (units > 0) {
            // Paid once, at its turn, and the slot holds the card that the hand that is shown drew.
            EXPECT_LE(Side().TurnMana(), mana - played.Details()->ManaCost() + 1);
            EXPECT_EQ(Side().TurnHand->GetUnitCard(0)->CardId(), Side().CurrentHand->GetUnitCard(0)->CardId());
        }
    }
}

// The side that adds a command which is then refused gets its mana and its card back in the hand that it is shown.
TEST_F(CommandRules, ARefusedCardComesBackToTheHandThatIsShown) {
    Side().SetMana(10);
    const Deck::Card card = CardInSlot(0);
    PlayCard(card.CardId(), card.Level(), *Board().GetCell(2, 3));
    EXPECT_NE(Side().CurrentHand->GetUnitCard(0)->CardId(), card.CardId()) << "the shown hand draws at once";
    RunFrames(CommandDelay);
    EXPECT_EQ(RefusalsLogged(), 2) << "the spawn, and the draw of a slot that was not played";
    EXPECT_EQ(Side().CurrentHand->GetUnitCard(0)->CardId(), card.CardId());
    EXPECT_EQ(Side().Mana(), Side().TurnMana());
    EXPECT_GT(Side().Mana(), 10 - card.Details()->ManaCost());
}

TEST_F(CommandRules, AFormationNeedsItsTimerItsOwnCellsAndTheLevelThatTheRulesGive) {
    const int plain = Constants::NormalBlockId;
    const auto place = [&](int level, int row) {
        for (int lane = 0; lane < 3; ++lane)
            Sim().AddUserCommand(UserCommandSpawnBlock(Forger, plain, level, lane, row));
        Sim().AddUserCommand(UserCommandDrawBlockCard(Forger));
        Sim().AddUserCommand(
            UserCommandChargeBlockTime(Forger, 1000 * Game().BrickFormationRechargeTimeSeconds.ToInt()));
    };
    const int level = BlockControl::PlainBlockLevel(Forger);
    const int ownRow = Board().TotalRows() - 2;
    const struct {
        const char* name;
        std::function<void()> play;
        int blocks;
        bool refused;
    } cases[] = {
        {"as a game places it", [&] { place(level, ownRow); }, 3, false},
        {"at another level", [&] { place(level + 1, ownRow); }, 0, true},
        {"in the opponent's half", [&] { place(level, 1); }, 0, true},
        {"twice, before the timer allows",
         [&] {
             place(level, ownRow);
             RunFrames(Simulation::SimulationFramesPerTurn);
             place(level, ownRow - 1);
         },
         3, true},
        {"more blocks than a formation holds",
         [&] {
             for (int lane = 0; lane < Board().NumLanes(); ++lane)
                 for (int row = ownRow - 2; row <= ownRow; ++row)
                     Sim().AddUserCommand(UserCommandSpawnBlock(Forger, plain, level, lane, row));
         },
         BlockControl::Instance()->LargestFormation(), true},
    };
    const auto blocksOnBoard = [] {
        int count = 0;
        for (int lane = 0; lane < Board().NumLanes(); ++lane)
            for (int row = 0; row < Board().TotalRows(); ++row)
                count += Board().GetCell(lane, row)->m_Block ? 1 : 0;
        return count;
    };
    for (const auto& [name, play, blocks, refused] : cases) {
        SCOPED_TRACE(name);
        Begin();
        RefusalsLogged();
        Side().SetFormationTimers(0);
        const int before = blocksOnBoard();
        play();
        RunFrames(CommandDelay + Simulation::SimulationFramesPerTurn);
        EXPECT_EQ(blocksOnBoard() - before, blocks);
        EXPECT_EQ(RefusalsLogged() > 0, refused);
        EXPECT_FALSE(Sim().HasFaulted());
    }
}

// A block that the table knows but this device's board has no template for, as a newer bundle's would be: the board
// refuses it after every rule has let it through, and that must cost the formation nothing.
TEST_F(CommandRules, ABlockThatTheBoardCannotMakeLeavesTheFormationTimerAlone) {
    const int type = BlockControl::Instance()->BlockTypeCount();
    const int newer = BlockControl::GetCardIdForBlockType(type);
    const auto read = [&](const std::string& name) {
        Json json = Json::parse(Files::Read(Content::DefaultRoot() / "tables" / name).value());
        if (name == "Card_Table.json") {
            Json row = *std::ranges::find_if(
                json["cards"], [](const Json& card) { return card["card_id"] == Constants::NormalBlockId + 1; });
            row["card_id"] = newer;
            json["cards"].push_back(row);
        }
        return json.dump();
    };
    GlobalConfig::Instance()->SetTables(GameTables::Load(read), "a newer block");
    BlockLayout::Cells cells;
    cells.fill(BlockLayout::Empty);
    cells[BlockLayout::Pivot * BlockLayout::Size + BlockLayout::Pivot] = type;
    BlockLayout layout;
    layout.Configure(cells, false);
    Side().ForceFormation(layout);
    Side().SetFormationTimers(0);
    RefusalsLogged();

    const int ownRow = Board().TotalRows() - 2;
    Sim().AddUserCommand(UserCommandSpawnBlock(Forger, newer, 1, 2, ownRow));
    RunFrames(CommandDelay + Simulation::SimulationFramesPerTurn);
    EXPECT_EQ(RefusalsLogged(), 1);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("out of range type")));
    EXPECT_EQ(Side().TurnFormationTimer, 0);

    // So the next formation may go down at once.
    const int plain = BlockControl::PlainBlockLevel(Forger);
    for (int lane = 0; lane < 3; ++lane)
        Sim().AddUserCommand(UserCommandSpawnBlock(Forger, Constants::NormalBlockId, plain, lane, ownRow));
    RunFrames(CommandDelay + Simulation::SimulationFramesPerTurn);
    EXPECT_EQ(RefusalsLogged(), 0);
    for (int lane = 0; lane < 3; ++lane)
        EXPECT_TRUE(Board().GetCell(lane, ownRow)->m_Block) << lane;
    EXPECT_FALSE(Sim().HasFaulted());
}

// The wire's width keeps such a slot out of any turn, but a command is run by tools and tests outside it too: its rule
// must not lean on the width, which would otherwise fault the match for a slot that the hand lacks.
TEST_F(CommandRules, ADrawFromASlotOutsideTheHandIsRefusedAsAnyBadCommandIs) {
    for (const int slot : {-1, Constants::HandSize, 9}) {
        SCOPED_TRACE(slot);
        for (const UserCommandDrawUnitCard& draw :
             {UserCommandDrawUnitCard(Forger, slot), Scripted(UserCommandDrawUnitCard(Forger, slot))}) {
            EXPECT_THROW(draw.OnTurn(), CommandRefused);
            EXPECT_THROW(draw.Execute(), CommandRefused);
        }
    }
    RunFrames(CommandDelay);
    EXPECT_FALSE(Sim().HasFaulted());
}

} // namespace
} // namespace Stonefray
