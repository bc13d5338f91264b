/*
 * Checks the rules for blocks, for the formations they come in and for a few spells and effects,
 * by running short stretches of a battle and then reading the board. A changed rule is followed by
 * Load or Begin, so that the battle is set up with it. Commands and spawned objects get frames to
 * take effect before the board is read. A Ref turns false once its object is gone, which is how
 * the tests see that something has ended.
 */
#include "battle/units/blocks/Block.h"
#include "battle/units/blocks/BlockControl.h"
#include "battle/units/effects/AutoDestroy.h"
#include "data/GlobalConfig.h"
#include "data/cards/Deck.h"
#include "data/profile/PublicUserProfile.h"
#include "data/tables/GameModesTable.h"
#include "engine/core/Resources.h"
#include "support/MatchTest.h"

namespace Stonefray {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class BlockRules : public MatchTest {
public:
    static BlockControl& Control() { return *BlockControl::Instance(); }

    /// Types by their place in the grid.
    static BlockLayout LayoutOf(std::initializer_list<std::pair<int, int>> blocks, bool rotate = false) {
        // The grid has 25 cells in rows of five, so index 12 is the centre and index 6 is column 1
        // of row 1. Cells that are not named stay Empty, which differs from type 0: that one is a
        // block too.
        BlockLayout::Cells cells;
        cells.fill(BlockLayout::Empty);
        for (const auto& [index, type] : blocks)
            cells[index] = type;
        BlockLayout layout;
        layout.Configure(cells, rotate);
        return layout;
    }
    // Places one block by command and runs the frame in which it arrives. A block that completes a
    // row may already be gone again by then, so the result can be null.
    Ref<Block> Build(int side, int card, int x, int z) {
        Scripted(UserCommandSpawnBlock(side, card, 1, x, z)).Execute();
        RunFrames(1);
        return Board().GetCell(x, z)->m_Block;
    }
};

TEST_F(BlockRules, EveryModeHasItsFormationsAndADamagedTableFallsBack) {
    for (const auto& [name, mode] : GlobalConfig::WithShippedTables().GameModesTable().Modes()) {
        // The fallback tested below has exactly two formations, so more than two shows that the
        // mode's own table was read.
        Load({.gameMode = name});
        EXPECT_GT(Control().Formations().size(), 2u) << name;
    }

    // Two cells instead of 25 spoil the table. The load reports it and falls back to two
    // formations, the first being three blocks in a line through the centre.
    AddContent("resources/Short.json", R"({"blocks": [{"name": "Stub", "layout": "1,1"}]})");
    Rules().bricks->formations_file = "Short.json";
    Load();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("fewer than 25")));
    ASSERT_EQ(Control().Formations().size(), 2u);
    EXPECT_EQ(Control().Formations()[0].m_Blocks, LayoutOf({{11, 0}, {12, 0}, {13, 0}}).AsFlatArray());
}

TEST_F(BlockRules, AFormationGetsAtMostOneSpecialAndNeverInItsLastCell) {
    // Indexes 11, 12 and 13 hold x, 1 and 2. Each is expected to give a block, whatever spaces,
    // tabs or line ends stand around it.
    AddContent("resources/Sure.json", R"({"blocks": [{"chanceOfSpecials": 99,
        "layout": "0,0,0,0,0,\n0,0,0,0,0,\n0,x,\t1, 2 ,0,\r\n0,0,0,0,0,0,0,0,0,0"}]})");
    Rules().bricks->formations_file = "Sure.json";
    Load();
    // The fixed seed makes the twenty draws the same on every run.
    fgRandom random(7);
    for (int draw = 0; draw < 20; ++draw) {
        const auto cells = Control().GenerateRandomFormation(&Side(0), Side(0).CurrentHand.get(), &random);
        // With one of the two cells plain and counting as zero, the sum is the type of the other:
        // 0 + 4 gives 4, whichever cell holds it.
        EXPECT_TRUE(Side(0).CurrentDeck->IsInDeck(BlockControl::GetCardIdForBlockType(cells[11] + cells[12])));
        EXPECT_EQ(std::min(cells[11], cells[12]), BlockLayout::Plain);
        EXPECT_EQ(cells[13], BlockLayout::Plain);
    }

    GlobalConfig::Instance()->m_DebugParams->ForceBlock = DebugParams::ForcePlaceBlock::IceBlock;
    // A forced block comes alone in the centre and needs neither a player nor a hand. ForceBlock
    // is still set when the test block is named, so the second result also shows that the test
    // block wins.
    EXPECT_EQ(Control().GenerateRandomFormation(nullptr, nullptr, &random), LayoutOf({{12, 2}}).AsFlatArray());
    Control().SetTestBlock("ZapBlock");
    EXPECT_EQ(Control().GenerateRandomFormation(nullptr, nullptr, &random), LayoutOf({{12, 10}}).AsFlatArray());
}

TEST_F(BlockRules, APlacedFormationArrivesWholeAndIsChargedFor) {
    Begin();
    for (const int side : {0, 1}) {
        const int row = side == 0 ? 3 : 10;
        // Index 6 lies one column and one row before the centre. Turned round, it lands one after
        // it, so a formation placed at (4, row) puts its type 7, card 1507, at (5, row + 1). The
        // magic coordinate is still given unturned, as (1, 1).
        BlockLayout layout = LayoutOf({{6, 7}, {12, 0}}, true);
        int x = 0, z = 0;
        layout.GetMagicBlockCoord(x, z);
        EXPECT_EQ(std::pair(x, z), std::pair(1, 1));

        Side(side).FormationTimer = 0;
        // From lane 9 the second block would fall in lane 10, so the whole formation is refused,
        // not just that block.
        EXPECT_FALSE(layout.SpawnBlocks(Board().GetCell(9, row), side, false));
        EXPECT_TRUE(layout.SpawnBlocks(Board().GetCell(4, row), side, false));
        EXPECT_EQ(Side(side).FormationTimer, Game().BrickFormationRechargeTimeSeconds);
        // The charge is made at once, but the blocks travel as commands and arrive only after the
        // delay.
        RunFrames(CommandDelay);
        EXPECT_EQ(Board().GetCell(4, row)->m_Block->CardDetails->Level(), Side(side).Profile().RawLevel());
        EXPECT_EQ(Board().GetCell(5, row + 1)->m_Block->CardDetails->Id(), 1507);
    }
}

TEST_F(BlockRules, AFormationThatCannotBeSentCostsNothing) {
    Begin();
    Side(0).FormationTimer = Side(1).FormationTimer = 0;
    BlockLayout overtaken = LayoutOf({{11, 0}, {12, 0}});
    // The deferred spawn is accepted while its cells are free. Index 11 falls on (3, 3), which
    // Build then takes, so the later DoDeferredSpawn has to give up without charging.
    ASSERT_TRUE(overtaken.SpawnBlocks(Board().GetCell(4, 3), 0, true));
    Build(0, 1500, 3, 3);
    overtaken.DoDeferredSpawn(0);

    // Type 30 would be card 1530, which does not exist. The valid block beside it must not be sent
    // either.
    EXPECT_FALSE(LayoutOf({{11, 0}, {12, 30}}).SpawnBlocks(Board().GetCell(4, 10), 1, false));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Missing CardDetails for 1530")));
    EXPECT_EQ(Side(0).FormationTimer + Side(1).FormationTimer, 0);
    // Any command that had been sent would have landed by now, so the one block left is the one
    // from Build.
    RunFrames(CommandDelay);
    EXPECT_EQ(Board().GetComponentsInChildren<Block>().size(), 1u);
}

TEST_F(BlockRules, FixedHitsIgnoreTheDamageAndRoundAgainstTheAttacker) {
    const struct { int fixedHits, card, hitsTaken; } cases[] = {{4, 1500, 4}, {4, 1504, 5}, {2, 1500, 2}, {2, 1504, 4}};
    for (const auto& [fixedHits, card, hitsTaken] : cases) {
        Rules().bricks->fixed_num_hits = fixedHits;
        // Loading again for each case builds the block under the rule just set.
        Load();
        const Ref<Block> block = Build(0, card, 2, 2);
        int hits = 0;
        // The loop ends at the first blow that has no effect, so only blows that counted are added
        // up. Each deals 1000, yet card 1500 takes exactly the fixed number.
        while (block->Health->Damage(nullptr, 1000, DamageUtils::Type::Generic, DamageUtils::Flags::Default))
            ++hits;
        EXPECT_EQ(hits, hitsTaken) << fixedHits << " for " << card;
    }
}

TEST_F(BlockRules, ARowStrikesTheWallEachTimeItIsFilled) {
    Begin({.gameMode = "casual"});
    // The second round fills the same row again, which works only because the first strike cleared
    // it. The wall must then have lost twice the hearts.
    for (const int times : {1, 2}) {
        for (int lane = 0; lane < Board().NumLanes(); ++lane)
            Build(1, 1500, lane, 9);
        EXPECT_EQ(Side(0).MaxHitPoints - Side(0).HitPoints,
                  times * Rules("casual").brick_ability_wall_damage->num_hearts);
        EXPECT_FALSE(Board().GetCell(0, 9)->m_Block);
    }
}

TEST_F(BlockRules, SpellsWithNowhereToGoOrNothingToDoJustEnd) {
    AddContent("resources/Dropped.yaml", R"(
inherits: Cards/1011/Prefab
PlayerLaunchedProjectile: {StartingPositionMarkers: [[0.5, 0, 0.5], [0.5, 0, 0.5]]})");
    Begin();
    const int objects = Sim().ObjectCount();
    const auto spawn = [&](std::string_view path, Deck::Card card, FixVector3 position) {
        const Ref<GameObject> spell = Sim().Spawn(Resources::Load<GameObject>(path), position);
        // The card and the owner are set before the first frame, in which the spell is already
        // expected to end.
        spell->GetComponent<CardDetailsComponent>()->m_Card = card;
        spell->GetComponent<TeamComponent>()->SetOwnerPlayerIndex(0);
        RunFrames(1);
        EXPECT_FALSE(spell) << path;
    };
    spawn("Cards/1012/Prefab", {1012, 1}, {0, 0, 50});
    spawn("Dropped", {1011, 1}, Board().GetCell(5, 7)->Position());
    // A card made by hand asks for zero minions, so this spell has nothing to summon.
    CardTable::CardData data{.card_id = 1014};
    data.stats.Set("minion_id", {{1002}});
    data.stats.Set("minion_count", {{0}});
    CardDetails nobody(nullptr, data);
    spawn("Cards/1014/Prefab", {&nobody, 1}, {});
    RunSeconds(2);
    EXPECT_EQ(Sim().ObjectCount(), objects);
}

TEST_F(BlockRules, ALifetimeComesFromMillisecondsAStatOrTheTemplate) {
    Begin();
    // At 30 frames a second, a number is read as milliseconds (1500 gives 45 frames), a stat's
    // name as that stat of the card (90 frames), and an unknown name leaves the template's one
    // second (30 frames).
    for (int file = 0; const auto& [source, frames] : {std::pair{"1500", 45}, {"duration", 90}, {"unknown", 30}}) {
        const std::string name = fmt::format("Timed{}", file++);
        AddContent("resources/" + name + ".yaml",
                   fmt::format("CardDetailsComponent:\nAutoDestroy: {{Lifetime: 1, LifeTimeSource: \"{}\"}}", source));
        const Ref<GameObject> effect = Sim().Spawn(Resources::Load<GameObject>(name), {});
        effect->GetComponent<CardDetailsComponent>()->m_Card = Deck::Card(1012, 1);
        RunFrames(frames - 1);
        EXPECT_TRUE(effect) << source;
        RunFrames(1);
        EXPECT_FALSE(effect) << source;
    }
}

TEST_F(BlockRules, AnEffectEndedEarlyShrinksAwayFirstOnlyWhenItHasALookToShrink) {
    Begin();
    const SimulationTick tick{.m_Simulation = &Sim(), .m_GameManager = &Game()};
    for (int file = 0; const bool shrinks : {false, true}) {
        const std::string name = fmt::format("Ending{}", file++);
        // The lifetime of ten seconds is far longer than the ten frames run here, so only
        // DestroyNow can end the effect.
        AddContent("resources/" + name + ".yaml",
                   fmt::format("AutoDestroy: {{Lifetime: 10, AutoScaleOut: true{}}}\n/Look: {{}}\n",
                               shrinks ? ", AutoScaleObject: Look" : ""));
        const Ref<GameObject> effect = Sim().Spawn(Resources::Load<GameObject>(name), {});
        RunFrames(1);
        effect->GetComponent<AutoDestroy>()->DestroyNow(tick);
        RunFrames(1);
        EXPECT_EQ(bool(effect), shrinks);
        // A quarter of a second to shrink in.
        RunFrames(8);
        EXPECT_FALSE(effect);
    }
}

} // namespace
} // namespace Stonefray
