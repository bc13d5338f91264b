/*
 * Plays each card's special ability from both sides and compares the damage with the card's own
 * stats, so that a change of balance does not break a test. Targets are mostly dummies that stay
 * in their cells, which makes distances and reach exact. Each test is framed by a count of
 * objects: whatever a card spawns must be gone after the clean-up.
 */
#include "battle/units/UnitFixture.h"
#include "battle/units/conditions/DisguiseBehaviour.h"
#include "battle/units/spells/Smokescreen.h"
#include "battle/view/effects/LightningTrail.h"
#include "engine/core/Scenes.h"
#include "engine/render/effects/LineRenderer.h"
#include "engine/render/models/ModelRenderer.h"

namespace Stonefray {
namespace {

/// Each card shows its own effect for both sides, and leaves nothing behind.
class UnitCards : public UnitFixture {
    void SetUp() override {
        UnitFixture::SetUp();
        // Counted after the base class has started the battle, so that the board and its own
        // objects are included.
        m_ObjectsAtStart = Sim().ObjectCount();
    }

    void TearDown() override {
        // The flag keeps the deaths of the clean-up itself from leaving residue that would spoil
        // the count.
        for (const UnitBehaviour* unit : Sim().Units())
            unit->Health->Kill(nullptr, DamageUtils::Flags::NoDeathResidual);
        for (const BoardCell* cell : Board().GetCellsInArea(0, 0, Board().TotalRows()))
            Board().DestroyBlock(cell->m_Block, false, false);
        // Gives projectiles, effects and sinking bodies time to end by themselves.
        RunSeconds(8);
        EXPECT_EQ(Sim().ObjectCount(), m_ObjectsAtStart);
        // The count only tells that something stayed; this names it. It needs the running battle,
        // so the base class is torn down last.
        for (const auto& leftOver : Game().m_DynamicObjectsRoot->Children())
            ADD_FAILURE() << leftOver->Name() << " is still there";
        UnitFixture::TearDown();
    }

    int m_ObjectsAtStart = 0;
};
INSTANTIATE_TEST_SUITE_P(BothSides, UnitCards, testing::Values(0, 1));

TEST_P(UnitCards, TheImpLeapsOverOneBlockButMustBreakThroughTwo) {
    // The block in row 8 has a free cell behind it, whereas the one in row 11 is backed by another
    // in row 12.
    const auto single = Build(Them(), 2, 8), front = Build(Them(), 2, 11);
    Build(Them(), 2, 12);
    const auto imp = Place(Us(), Imp, 2, 5);

    Await(imp, State::CustomState);
    RunFrames(14);
    EXPECT_GT(imp->Position().y, 1);
    // The leap takes 29 frames in all, 14 and then 15, and ends exactly on the cell behind the
    // block.
    EXPECT_EQ(Await(imp, State::March), 15);
    EXPECT_EQ(imp->Position(), Cell(2, 9).Position());

    Await([&] { return Wounds(*front->Health) > 0; });
    EXPECT_EQ(RowOf(*imp), 10);
    EXPECT_EQ(Wounds(*single->Health), 0);
}

TEST_P(UnitCards, TheTinkerRebuildsItsOwnTimberAndBreaksAnyBlockInFourHits) {
    Build(Us(), 2, 4);
    const auto enemyBlock = Build(Them(), 2, 8);
    // Sturdy enough that ordinary damage would not explain a break at the fourth hit.
    enemyBlock->Health->HitPoints = enemyBlock->Health->MaxHitPoints = 4000;
    int survivedHits = 0;
    // The blow that breaks the block is not counted here, so four hits give three.
    enemyBlock->Health->OnDamaged.Add(enemyBlock.Get(), [&](auto...) { ++survivedHits; });

    Place(Us(), Tinker, 2, 2);
    Await([&] { return !enemyBlock; });
    EXPECT_EQ(survivedHits, 3);
    // The block on its own side was not destroyed but exchanged for card 1504.
    EXPECT_EQ(Cell(2, 4).m_Block->CardDetails->Id(), 1504);
}

TEST_P(UnitCards, TheTinkerStartsOverOnABlockThatIsReplacedWhileItRests) {
    const auto first = Build(Us(), 2, 4);
    const auto tinker = Place(Us(), Tinker, 2, 3);
    // The first block disappears when the tinker has rebuilt it. Its replacement is then swapped
    // for a fresh one, and progress kept from the first must not carry over.
    Await([&] { return !first; });
    Board().DestroyBlock(Cell(2, 4).m_Block, false, false);
    const auto second = Build(Us(), 2, 4);
    Await([&] { return !second; });
    Await(tinker, State::March);
}

TEST_P(UnitCards, PeteThrowsThreeBombsThatSplashAndThenUsesHisFists) {
    const auto target = Dummy(Them(), 2, 8), beside = Dummy(Them(), 3, 8);
    const auto pete = Place(Us(), Pete, 2, 5);
    // Row 7 is right in front of the target, so the bombs have all been thrown on the way there.
    Await([&] { return RowOf(*pete) == 7 && pete->State() == State::Combat; });
    // The neighbour stands in another lane and can only be hurt by the splash, once for each of
    // the three bombs.
    EXPECT_EQ(Wounds(*beside), pete->CardDetails->Stat("attack") * 3);

    const Fixed64 afterBombs = Wounds(*target);
    Await([&] { return Wounds(*target) > afterBombs; });
    EXPECT_EQ(Wounds(*target) - afterBombs, pete->CardDetails->Stat("melee_attack"));
}

TEST_P(UnitCards, ABombWhoseTargetFallsFirstCostsOnlyOneBomb) {
    const auto first = Dummy(Them(), 2, 7), beside = Dummy(Them(), 3, 12);
    Dummy(Them(), 2, 12);
    const auto pete = Place(Us(), Pete, 2, 5);
    Await(pete, State::Combat);
    // The target dies while the first bomb is on its way. That bomb is lost, but the other two
    // must still be thrown at the next target and splash its neighbour.
    first->Health->Kill(nullptr, DamageUtils::Flags::None);
    Await([&] { return RowOf(*pete) == 11; });
    EXPECT_GE(Wounds(*beside), pete->CardDetails->Stat("attack") * 2);
}

TEST_P(UnitCards, TheSisterHealsTheMostHurtFriendAndBurnsEnemiesFromAfar) {
    const auto scratched = Dummy(Us(), 1, 4), hurt = Dummy(Us(), 3, 5), enemy = Dummy(Them(), 2, 9);
    scratched->Health->HitPoints -= 10;
    hurt->Health->HitPoints -= 5000;
    enemy->Health->HitPoints = 1000;
    const auto sister = Place(Us(), Sister, 2, 3);

    Await([&] { return Wounds(*hurt) < 5000; });
    EXPECT_EQ(Wounds(*hurt), 5000 - sister->CardDetails->Stat("heal_hitpoints"));
    // The friend with 10 points missing is passed over for the one with 5000 missing.
    EXPECT_EQ(Wounds(*scratched), 10);

    Await([&] { return enemy->Health->HitPoints != 1000; });
    EXPECT_EQ(enemy->Health->HitPoints, 1000 - sister->CardDetails->Stat("attack"));
    // The enemy stands in row 9, so the sister struck from more than two rows away.
    EXPECT_LT(RowOf(*sister), 7);
}

TEST_P(UnitCards, TheSagesLightningHopsTwiceToTheNearestEnemyUnits) {
    const auto first = Dummy(Them(), 3, 8), ownUnit = Dummy(Us(), 4, 8);
    // These two are equally near, so the lower lane is first; from there the other is out of reach.
    const auto second = Dummy(Them(), 1, 8), outOfReach = Dummy(Them(), 5, 8);
    // The third target is within reach of the second, at three rows. The last is closer still to
    // the third, but both hops are spent by then.
    const auto third = Dummy(Them(), 1, 11), oneTooMany = Dummy(Them(), 0, 12);
    const auto sage = Place(Us(), Sage, 3, 5);

    Await([&] { return Wounds(*first) > 0; });
    EXPECT_EQ(Await([&] { return Wounds(*second) > 0; }), 9);
    const auto bolts = Scenes::FindAll<LightningTrail>();
    ASSERT_FALSE(bolts.empty());
    // Read before any more frames run, as the bolt is short-lived and the points belong to it.
    const std::vector<Vector3>& ends = bolts.back()->GetComponentInChildren<LineRenderer>()->m_Points;
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_NEAR(ends[1].x, second->Owner().Position().x, 0.01) << "the bolt reaches the unit that it hits";
    EXPECT_NEAR(ends[0].x, first->Owner().Position().x, 0.01);
    RunFrames(30);
    // Each target takes the full attack; nothing is lost from hop to hop.
    for (const auto& hit : {first, second, third})
        EXPECT_EQ(Wounds(*hit), sage->CardDetails->Stat("attack"));
    for (const auto& spared : {ownUnit, outOfReach, oneTooMany})
        EXPECT_EQ(Wounds(*spared), 0);
}

TEST_P(UnitCards, TheDodoLaysOneEggAndSweepsThreeLanes) {
    const std::array blocks{Build(Them(), 1, 9), Build(Them(), 2, 9), Build(Them(), 3, 9)};
    const auto tooFar = Build(Them(), 4, 9);
    const auto dodo = Place(Us(), Dodo, 2, 5);
    // All three lanes are checked in the frame in which the middle block is first hurt, so the
    // sweep must hit them together.
    Await([&] { return Wounds(*blocks[1]->Health) > 0; });

    for (const auto& block : blocks)
        EXPECT_EQ(Wounds(*block->Health), dodo->CardDetails->Stat("attack"));
    EXPECT_EQ(Wounds(*tooFar->Health), 0);
    // The egg is a block of the dodo's own side, left in row 6. Row 7 stays empty, as there is
    // only one egg.
    EXPECT_EQ(Cell(2, 6).m_Block->CardDetails->Id(), 1505);
    EXPECT_EQ(Cell(2, 6).m_Block->Team->OwnerPlayerIndex(), Us());
    EXPECT_FALSE(Cell(2, 7).m_Block);
}

TEST_P(UnitCards, TheFoxSlipsPastABlockOnItsFreeSide) {
    // Lane 0 is the edge of the board, so lane 1 is the only way round.
    const auto block = Build(Them(), 0, 9);
    const auto fox = Place(Us(), Fox, 0, 5);
    Await(fox, State::CustomState);
    RunFrames(1);
    // During the slip the fox occupies no cell.
    EXPECT_TRUE(fox->FixedCollider->CurrentCells().empty());
    Await(fox, State::Score);
    EXPECT_EQ(LaneOf(*fox), 1);
    EXPECT_EQ(Wounds(*block->Health), 0);
}

TEST_P(UnitCards, TheFoxLooksLikeAnotherUnitUntilItIsHurt) {
    const auto fox = Place(Us(), Fox, 0, 1);
    const int disguise = fox->GetComponent<DisguiseBehaviour>()->DisguiseCardId();
    EXPECT_NE(disguise, Fox);
    EXPECT_EQ(fox->ModelSceneObject()->Name(), std::to_string(disguise));
    // Only the player who owns the fox gets the mark that gives the disguise away.
    EXPECT_EQ(fox->Owner().Find("Disguised") != nullptr, Us() == GameManager::s_LocalPlayerIndex);

    // A unit cannot be hurt while it drops in, so the disguise is tested only after landing.
    Await(fox, State::March);
    fox->Health->Damage(nullptr, 1, DamageUtils::Type::Generic, DamageUtils::Flags::Default);
    EXPECT_EQ(fox->ModelSceneObject()->Name(), std::to_string(Fox));
}

TEST_P(UnitCards, FogForbidsPlacingForAWhileAndHidesOnlyFromTheOpponent) {
    // A cell counts as barred only if it carries the attribute and the opponent is in fact refused
    // there.
    const auto isBarred = [](int lane, int row) {
        return Cell(lane, row).HasAttribute(BoardCell::Attributes::DisablePlacingUnits) &&
               !Board().CanPlaceBlockInCell(&Cell(lane, row), Them());
    };
    Place(Us(), Fog, 4, 10);
    RunFrames(2);
    // The fog reaches one cell around (4, 10), corners included; two lanes away is free.
    EXPECT_TRUE(isBarred(3, 9) && isBarred(5, 11));
    EXPECT_FALSE(isBarred(6, 10));
    const GameObject& fog = Game().m_DynamicObjectsRoot->GetComponentInChildren<Smokescreen>()->Owner();
    // The fog is solid for the opponent, while its owner can see through it.
    EXPECT_EQ(fog.GetComponentInChildren<ModelRenderer>()->IsOpaque(), Us() != GameManager::s_LocalPlayerIndex);
    EXPECT_NEAR(Await([&] { return !isBarred(3, 9); }), 8 * Simulation::SimulationRateHtz, 4);
}

} // namespace
} // namespace Stonefray
