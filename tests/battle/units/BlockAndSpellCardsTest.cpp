/*
 * Plays block and spell cards in a running simulation and compares the outcome with the card data,
 * once for either side. Tests put cards down through Lay and Cast, which execute a scripted
 * command and advance one frame, then wait with Await or RunSeconds and measure wounds, modifiers
 * or the cards left in cells. The fixture counts the simulation's objects before a test, and
 * afterwards clears the units and blocks and expects the same count, so an effect that fails to
 * end makes its test fail.
 */
#include "battle/units/UnitFixture.h"
#include "battle/units/attacks/Projectiles.h"
#include "battle/units/effects/AutoDestroy.h"
#include "battle/units/tower/TowerCannonBehaviour.h"
#include "battle/view/actors/ActorView.h"
#include "battle/view/effects/HealRadiusSoundController.h"
#include "data/GlobalConfig.h"
#include "data/constants/Cards.h"
#include "engine/core/Resources.h"
#include "engine/core/Scenes.h"

namespace Stonefray {
namespace {

using DamageUtils::Flags;

/// Every test ends by checking that nothing but units and blocks stays in the battle.
class BlockAndSpellCards : public UnitFixture {
public:
    const int Bastion = Card("Brass Bastion"), Rock = Card("Runaway Rock"), Log = Card("Thorn Log"),
              Comet = Card("Comet"), Sunbeam = Card("Sunbeam"), FrostPath = Card("Frost Path"),
              Whistle = Card("Work Whistle"), Mason = Card("Mason's Touch");
    const int Ember = Card("Ember Block"), Frost = Card("Frost Block"), Venom = Card("Venom Block"),
              Stone = Card("Stone Block"), Egg = Card("Egg Block"), Mana = Card("Mana Block"), Keg = Card("Powder Keg"),
              Dizzy = Card("Dizzy Block"), Surprise = Card("Surprise Box"), Spark = Card("Spark Block"),
              Dash = Card("Dash Block"), Rampart = Card("Rampart"), Leech = Card("Leech Block"),
              Bloom = Card("Bloom Block");

    // The count is taken after the base set-up, so whatever that creates belongs to the baseline.
    void SetUp() override {
        UnitFixture::SetUp();
        m_ObjectsAtStart = Sim().ObjectCount();
    }

    void TearDown() override {
        // Effects get time to run out before anything is cleared; the longest damage tested here
        // lasts six seconds. The second wait, after the clearing, covers what the destroyed units
        // and blocks leave behind.
        RunSeconds(7);
        for (const Ref<UnitBehaviour>& unit : Sim().Units())
            Sim().Destroy(&unit->Owner());
        for (Block* block : Scenes::FindAll<Block>())
            Board().DestroyBlock(block, false, false);
        RunSeconds(6);
        EXPECT_EQ(Sim().ObjectCount(), m_ObjectsAtStart);
        UnitFixture::TearDown();
    }

    // The frame run here lets the command take effect, and it counts towards later waits: a delay
    // measured with Await after Cast or Lay comes out one frame short.
    void Cast(int card, int lane, int row) {
        Scripted(UserCommandSpawnUnit(Us(), card, 1, lane, Row(row))).Execute();
        RunFrames(1);
    }
    // Returns whatever block is in the cell after one frame, so the reference is empty if nothing
    // was built. It also turns false once the block is destroyed, which several tests use to see a
    // block go.
    Ref<Block> Lay(int card, int lane, int row) {
        Scripted(UserCommandSpawnBlock(Us(), card, 1, lane, Row(row))).Execute();
        RunFrames(1);
        return Cell(lane, row).m_Block;
    }
    static void Break(Block& block) { block.Health->Kill(nullptr, Flags::Default); }
    // Reads a value from the card data at level 1, so expectations follow the data instead of
    // repeating its numbers.
    static Fixed64 Stat(int card, std::string_view name) {
        return GlobalConfig::Instance()->GetAnyCardDetails(card)->GetStatAtLevel(name, 1);
    }
    // Gives 0 for an empty cell, so one comparison tells both that a block is there and which card
    // it came from.
    static int CardIn(int lane, int row) {
        return Cell(lane, row).m_Block ? Cell(lane, row).m_Block->CardDetails->Id() : 0;
    }

private:
    int m_ObjectsAtStart = 0;
};

INSTANTIATE_TEST_SUITE_P(BothSides, BlockAndSpellCards, testing::Values(0, 1));

TEST_P(BlockAndSpellCards, EveryBlockStandsWithItsCardsHitPointsAndBreaks) {
    for (const int card : ShippedCards::Ids(Constants::CardTypes::Block)) {
        const Ref<Block> block = Lay(card, 4, 3);
        EXPECT_EQ(block->Health->HitPoints, Stat(card, "hit_points")) << card;
        EXPECT_GT(block->m_AIDefenceFactor, 0) << card;
        // Damage equal to the hit points must be enough to break the block. The cell also has to
        // be free again, since the next card is laid in the same place.
        block->Health->Damage(nullptr, block->Health->HitPoints, DamageUtils::Type::Generic, Flags::Default);
        RunFrames(1);
        EXPECT_FALSE(block) << card;
    }
}

// The ally stands right beside the block and the enemy diagonally to it, so sparing the ally shows
// that sides matter, while the distant enemy shows the limit of the reach. Those two are checked
// once at the end, over the wounds of all the cases.
TEST_P(BlockAndSpellCards, BreakingABlockHurtsTheEnemiesInItsReachOnly) {
    const struct {
        int card;
        // Multiplies the card's attack to give the expected total: Ember deals it for four seconds
        // and Venom for six, while 1 stands for a single blow. The seven-second wait outlasts them
        // all.
        int secondsOfDamage;
    } cases[] = {{Ember, 4}, {Venom, 6}, {Keg, 1}, {Spark, 1}};
    const auto enemy = Dummy(Them(), 3, 4), distant = Dummy(Them(), 8, 4), ally = Dummy(Us(), 1, 3);
    for (const auto& [card, seconds] : cases) {
        enemy->Health->HitPoints = enemy->Health->MaxHitPoints;
        Break(*Lay(card, 2, 3));
        RunSeconds(7);
        EXPECT_NEAR(Wounds(*enemy).ToFloat(), (Stat(card, "attack") * seconds).ToFloat(), 1) << card;
    }
    EXPECT_EQ(Wounds(*distant), 0);
    EXPECT_EQ(Wounds(*ally), 0);

    enemy->Health->HitPoints = enemy->Health->MaxHitPoints;
    // With this flag the keg dies without its blast, so the enemy, restored just before, stays
    // unhurt.
    Lay(Keg, 2, 3)->Health->Kill(nullptr, Flags::NoDeathResidual);
    RunFrames(5);
    EXPECT_EQ(Wounds(*enemy), 0);
}

TEST_P(BlockAndSpellCards, APatchShrinksAwayInItsLastMomentsAndThenGoes) {
    Break(*Lay(Ember, 2, 3));
    RunFrames(1);
    const Ref<GameObject> look = Scenes::Find<AutoDestroy>(Search::IncludeInactive)->Owner().Find("Look");
    ASSERT_TRUE(look);
    const Vector3 size = look->LocalScale();
    // The check for a missing look comes first, so that the wait also ends, without touching a
    // dead object, if the patch vanishes at full size. The next expectation then reports that
    // case.
    const int shrinking = Await([&] { return !look || look->LocalScale().x < size.x; });
    EXPECT_TRUE(look) << "it shrinks before it goes";
    // A patch lies for four seconds and shrinks in the last quarter of one.
    EXPECT_NEAR(shrinking, 4 * Simulation::SimulationRateHtz - 8, 2);
    Await([&] { return !look; });
}

// The enemies start in front of the blocks and break them by their own attacks, so the effect has
// to find the unit that struck.
TEST_P(BlockAndSpellCards, FrostFreezesAndDizzyTurnsWhoeverBreaksThem) {
    Lay(Frost, 1, 5);
    Lay(Dizzy, 6, 5);
    const auto frozen = Place(Them(), Tinker, 1, 6), turned = Place(Them(), Tinker, 6, 6);
    bool froze = false, changedSides = false;
    // Both results are latched, because freezing passes and the two need not be seen in the same
    // frame.
    Await([&] {
        froze |= frozen->State() == State::Frozen;
        changedSides |= turned->Team->OwnerPlayerIndex() == Us();
        return froze && changedSides;
    });
}

TEST_P(BlockAndSpellCards, VenomSlowsWhileItLastsAndOutlivesAVictim) {
    const auto slowed = Dummy(Them(), 3, 4), doomed = Dummy(Them(), 1, 4), ally = Dummy(Us(), 2, 2);
    Break(*Lay(Venom, 2, 3));
    RunFrames(5);
    // Asking for the modified speed of 1 returns the bare factor. It equals slow_percentage
    // itself, so that value is the share of speed that remains, not the share lost.
    EXPECT_EQ(slowed->StatModifiers().GetModifiedSpeed(1), Stat(Venom, "slow_percentage"));
    EXPECT_EQ(ally->StatModifiers().GetModifiedSpeed(1), 1);
    // A victim is removed while the patch still slows it, so the end of the effect has to cope
    // with a unit that is gone.
    Sim().Destroy(&doomed->Owner());
    RunSeconds(6);
    EXPECT_EQ(slowed->StatModifiers().GetModifiedSpeed(1), 1);
}

TEST_P(BlockAndSpellCards, ManaPaysAtItsIntervalAndLeechTakesAll) {
    // Ordinary recharge is switched off, so that only the block can add mana.
    Game().ManaRechargeMultiplier = 0;
    Side(Us()).SetMana(2);
    Lay(Mana, 0, 1);
    const int interval = Rules().mana_bricks->point_time.ToInt() * Simulation::SimulationRateHtz;
    // The first payment comes one frame early by this count because Lay has already run a frame;
    // the second takes the whole interval.
    EXPECT_EQ(Await([&] { return Side(Us()).Mana() == 3; }), interval - 1);
    EXPECT_EQ(Await([&] { return Side(Us()).Mana() == 4; }), interval);

    Side(Them()).SetMana(7);
    Lay(Leech, 1, 1);
    EXPECT_EQ(Side(Them()).Mana(), 0);
    // Our side holds 4 by now, and the 7 taken from the enemy would make 11; the expected result
    // is the maximum.
    EXPECT_EQ(Side(Us()).Mana(), Game().MaxMana);
}

TEST_P(BlockAndSpellCards, DashSpeedsUpAFriendOnce) {
    Lay(Dash, 2, 3);
    const auto unit = Place(Us(), Imp, 2, 2);
    Await([&] { return RowOf(*unit) == 5; });
    // A boost applied again on a later frame or cell would give more than 1 + speed_up by the time
    // the unit has passed the block and reached row 5.
    EXPECT_EQ(unit->StatModifiers().GetModifiedSpeed(1), 1 + Stat(Dash, "speed_up"));
}

TEST_P(BlockAndSpellCards, BloomHealsFriendsAroundItButRevivesNobody) {
    const auto bloom = Lay(Bloom, 2, 3), neighbour = Build(Us(), 1, 3);
    const auto ally = Dummy(Us(), 3, 3), enemy = Dummy(Them(), 3, 4), dying = Dummy(Us(), 2, 2);
    // One hit point leaves room to heal, so the maximum cannot hide the amount. Two seconds then
    // add twice heal_hitpoints, which makes that value a rate per second.
    for (const auto& health : {bloom->Health, neighbour->Health, ally->Health, enemy->Health})
        health->HitPoints = 1;
    dying->Health->Kill(nullptr, Flags::Default);
    RunSeconds(2);
    for (const auto& healed : {neighbour->Health, ally->Health})
        EXPECT_NEAR(healed->HitPoints.ToFloat(), 1 + 2 * Stat(Bloom, "heal_hitpoints").ToFloat(), 0.01);
    EXPECT_EQ(bloom->Health->HitPoints, 1);
    EXPECT_EQ(enemy->Health->HitPoints, 1);
    // The killed unit may already be gone or still be dying, and both are accepted as long as it
    // is not alive.
    EXPECT_FALSE(dying && dying->IsAlive());
    const auto* hum = Scenes::Find<HealRadiusSoundController>();
    ASSERT_TRUE(hum) << "the bloom's look keeps the healing hum going";
    EXPECT_EQ(hum->LoopingSound->ResourcePath(), "Audio/Blocks/HealLoop");
}

// The box replaces the plain block at (1, 5) and fills (0, 4), but leaves the mana block at (1, 4)
// alone and vanishes itself. The rampart likewise leaves the mana block at (7, 5) and puts stone
// in its own cell and the free ones beside and behind it.
TEST_P(BlockAndSpellCards, SurpriseBoxAndRampartBuildAroundManaAndNoMansLand) {
    Lay(Mana, 1, 4);
    Build(Us(), 1, 5);
    const auto box = Lay(Surprise, 0, 5);
    Lay(Mana, 7, 5);
    Lay(Rampart, 6, 5);
    Await([&] { return !box; });

    EXPECT_GT(CardIn(0, 4), Timber);
    EXPECT_GT(CardIn(1, 5), Timber);
    EXPECT_EQ(CardIn(0, 5), 0);
    EXPECT_THAT((std::array{CardIn(5, 5), CardIn(6, 5), CardIn(6, 4)}), testing::Each(Stone));
    EXPECT_THAT((std::array{CardIn(1, 4), CardIn(7, 5)}), testing::Each(Mana));
    // The seven are the five new blocks and the two mana blocks checked above, so nothing was
    // built in row 6, in front of our rows.
    EXPECT_EQ(Scenes::FindAll<Block>().size(), 7u);
}

TEST_P(BlockAndSpellCards, TheTowerTurnsAndFiresWithinItsBandAndHelpsItsFriends) {
    const auto target = Dummy(Them(), 5, 7), aside = Dummy(Them(), 2, 5), ally = Dummy(Us(), 4, 4);
    Cast(Bastion, 4, 3);
    const Ref<TowerCannonBehaviour> tower = Scenes::Find<TowerCannonBehaviour>();
    Await([&] { return Wounds(*target) > 0; });
    // Exact equality shows that a single shot has landed when the wait ends, which makes this the
    // starting point for timing the next one.
    EXPECT_EQ(Wounds(*target), Stat(Bastion, "attack"));
    const Vector3 toTarget = (target->Position() - tower->Position()).normal().ToVector3();
    EXPECT_NEAR(tower->GetComponentInChildren<TowerCannonVisual>()->BangParticleEffect->Forward().x, toTarget.x, 0.05);
    EXPECT_EQ(Await([&] { return Wounds(*target) > Stat(Bastion, "attack"); }),
              Fixed64::Round(Stat(Bastion, "attack_cooldown") * Simulation::SimulationRateHtz).ToInt() + 2);

    EXPECT_EQ(ally->StatModifiers().GetModifiedAttackCooldown(1), Stat(Bastion, "cooldown_multiplier"));
    // Reads the one shield hit and removes it in the same step. If the tower granted shields
    // repeatedly, the later check for 0 would fail.
    EXPECT_EQ(std::exchange(ally->Health->ShieldHitsRemaining, 0), 1);
    Await([&] { return !tower; });
    EXPECT_EQ(ally->Health->ShieldHitsRemaining, 0);
    EXPECT_EQ(ally->StatModifiers().GetModifiedAttackCooldown(1), 1);
    EXPECT_EQ(Wounds(*ally), 0);
    EXPECT_EQ(Wounds(*aside), 0);
}

// The tower keeps the time of its own drop-in, so that it is the same without a view of its model, as where a match
// is only checked.
TEST_P(BlockAndSpellCards, TheTowerWatchesForNothingWhileItDropsInWithOrWithoutAView) {
    std::vector<int> spawningFrames;
    // Lane 2 has to come first: before lane 6 the view is removed from the loaded prefab itself,
    // so towers spawned from then on lack it. The assertion below confirms that both cases are
    // really met.
    for (const int lane : {2, 6}) {
        if (lane == 6)
            DestroyImmediate(Resources::Load<GameObject>("Cards/1004/Prefab")->GetComponent<ActorView>());
        Cast(Bastion, lane, 3);
        const Ref<TowerCannonBehaviour> tower = Scenes::FindAll<TowerCannonBehaviour>().back();
        ASSERT_EQ(tower->GetComponentInChildren<ActorView>() != nullptr, lane == 2);
        spawningFrames.push_back(Await([&] { return tower->CurrentState() != TowerCannonBehaviour::State::Spawning; }));
        Sim().Destroy(&tower->Owner());
    }
    // Cast has already run one frame of the drop-in, hence one less.
    EXPECT_THAT(spawningFrames, testing::Each(DropInFrames - 1));
}

TEST_P(BlockAndSpellCards, EachDamagingSpellHitsItsOwnShape) {
    const struct {
        int card;
        int row;
        /// In multiples of its attack: straight ahead in row 8, one lane aside, and four lanes aside.
        std::array<float, 3> damage;
    } cases[] = {{Rock, 5, {1, 0, 0}},
                 {Comet, 8, {1, 1, 0}},
                 {Sunbeam, 8, {89 / 30.0f, 89 / 30.0f, 89 / 30.0f}},
                 {FrostPath, 7, {1, 0, 0}},
                 // It covers three rows, and moves 1.2 a second.
                 {Log, 5, {3 / 1.2f, 3 / 1.2f, 0}}};
    // The targets stand zero, one and four lanes aside, in the order of the damage array. Their
    // hit points are raised and refilled for each spell, so none breaks and wounds do not carry
    // over.
    const std::array targets{Build(Them(), 4, 8), Build(Them(), 5, 8), Build(Them(), 8, 8)};
    const auto ally = Dummy(Us(), 4, 8);
    for (const auto& [card, row, damage] : cases) {
        for (const auto& target : targets)
            target->Health->HitPoints = target->Health->MaxHitPoints = 10'000;
        Cast(card, 4, row);
        RunSeconds(6);
        for (size_t i = 0; i < targets.size(); ++i)
            EXPECT_NEAR((Wounds(*targets[i]->Health) / Stat(card, "attack")).ToFloat(), damage[i], 0.04) << card;
    }
    EXPECT_EQ(Wounds(*ally), 0);
}

TEST_P(BlockAndSpellCards, FrostPathSplintersAndHurtsAUnitOnceAcrossItsPieces) {
    const auto walker = Place(Them(), Imp, 4, 4), splintered = Dummy(Them(), 5, 13), ally = Place(Us(), Dodo, 4, 6);
    // Waiting until the walker overlaps two cells puts it under two pieces of the path, yet it
    // must lose one attack, not two.
    Await([&] { return walker->FixedCollider->CurrentCells().size() == 2; });
    Cast(FrostPath, 4, 3);
    RunSeconds(1);
    EXPECT_EQ(walker->State(), State::Frozen);
    EXPECT_NE(ally->State(), State::Frozen);
    EXPECT_EQ(Wounds(*walker), Stat(FrostPath, "attack"));
    // This unit is one lane aside and ten rows ahead of the cast, so it can only be reached by the
    // splinters.
    EXPECT_EQ(Wounds(*splintered), Stat(FrostPath, "attack"));
}

TEST_P(BlockAndSpellCards, TheWhistleCallsItsCrewAndSkipsPlacesOffTheBoard) {
    Cast(Whistle, 4, 2);
    const Ref<GameObject> marker = Scenes::Find<CardBehaviour>()->Owner().Find("Left");
    Await([&] { return !Scenes::Find<CardBehaviour>(); });
    EXPECT_TRUE(marker) << "it shrinks away first";
    RunFrames(10);
    EXPECT_FALSE(marker);
    EXPECT_EQ(std::ssize(Sim().Units()), Stat(Whistle, "minion_count").ToInt());
    for (const auto& minion : Sim().Units()) {
        EXPECT_EQ(minion->Unit->CardId(), Tinker);
        EXPECT_EQ(minion->Team->OwnerPlayerIndex(), Us());
    }

    // At the outermost lanes of the back row some places fall outside the board. Nothing is
    // expected here directly; the calls must run through, and the object count in TearDown must
    // still match.
    Cast(Whistle, 0, 0);
    Cast(Whistle, 9, 0);
}

TEST_P(BlockAndSpellCards, TheWhistleCallsNobodyToPlacesThatHaveGone) {
    Cast(Whistle, 4, 2);
    GameObject& whistle = Scenes::Find<CardBehaviour>()->Owner();
    for (AutoDestroy* place : whistle.GetComponentsInChildren<AutoDestroy>())
        if (&place->Owner() != &whistle)
            DestroyImmediate(&place->Owner());
    Await([&] { return !Scenes::Find<CardBehaviour>(); });
    EXPECT_THAT(Sim().Units(), testing::IsEmpty());
}

// Row 3 is ours and already has a block, which is replaced by another card's block; row 6 belongs
// to neither side and must stay empty.
TEST_P(BlockAndSpellCards, MasonsTouchReplacesABlockButBuildsNothingInNoMansLand) {
    const auto timber = Build(Us(), 3, 3);
    Cast(Mason, 3, 3);
    Cast(Mason, 3, 6);
    EXPECT_FALSE(timber);
    EXPECT_GT(CardIn(3, 3), Timber);
    EXPECT_EQ(Cell(3, 3).m_Block->Team->OwnerPlayerIndex(), Us());
    EXPECT_EQ(CardIn(3, 6), 0);
}

// The bomb passes our block in row 5 and bursts at the first enemy block, (4, 9). The blocks
// beside and behind that one are hit, while (3, 10), diagonal to it, is spared.
TEST_P(BlockAndSpellCards, ABombRollsPastFriendsAndBlastsACross) {
    const auto thrower = Dummy(Us(), 4, 4);
    const std::array hit{Build(Them(), 4, 9), Build(Them(), 3, 9), Build(Them(), 4, 10)};
    const std::array spared{Build(Us(), 4, 5), Build(Them(), 3, 10)};
    Sim()
        .Spawn(Resources::Load<GameObject>("Battle/Projectiles/Bomb"), thrower->Position())
        ->GetComponent<IProjectileBehaviour>()
        ->Fire(&thrower->Owner(), thrower->Position(), thrower->Team->GetForward());
    RunSeconds(2);
    for (const auto& block : hit)
        EXPECT_EQ(Wounds(*block->Health), Stat(Imp, "attack"));
    for (const auto& block : spared)
        EXPECT_EQ(Wounds(*block->Health), 0);
}

TEST_P(BlockAndSpellCards, AFullRowTurnsToStoneAndAFullLaneShakesTheEnemy) {
    Lay(Keg, 0, 2);
    for (int lane = 1; lane < Board().NumLanes(); ++lane)
        Build(Us(), lane, 2);
    // Completing the row turns the plain blocks to stone but keeps the keg, a special block.
    EXPECT_EQ(CardIn(0, 2), Keg);
    EXPECT_EQ(CardIn(9, 2), Stone);

    const auto enemy = Dummy(Them(), 5, 9), ally = Dummy(Us(), 6, 4);
    const auto wall = Build(Them(), 7, 9);
    // The wall must survive the earthquake, or its wounds could not be read afterwards.
    wall->Health->HitPoints = wall->Health->MaxHitPoints = 10'000;
    // Row 2 is left out because the full row above already put stone there. These five blocks
    // complete the lane, which is then used up, as the empty cell (3, 2) shows.
    for (const int row : {0, 1, 3, 4, 5})
        Build(Us(), 3, row);
    EXPECT_EQ(CardIn(3, 2), 0);
    EXPECT_EQ(Wounds(*enemy), Rules().brick_ability_earthquake->troop_damage);
    EXPECT_EQ(Wounds(*wall->Health), Rules().brick_ability_earthquake->brick_damage);
    EXPECT_EQ(Wounds(*ally), 0);
    EXPECT_EQ(Wounds(*Cell(9, 2).m_Block->Health), 0);
}

} // namespace
} // namespace Stonefray
