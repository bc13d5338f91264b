/*
 * Runs units through their states in a live battle: dropping in, marching, queuing, fighting,
 * being frozen or confused, scoring and dying. Each test is played once from either side, with
 * rows counted from the wall of the side under test, so the same numbers hold for both. Await
 * steps frame by frame and returns how many it took, which lets the tests pin exact timings;
 * several waits in a row therefore measure from where the last one ended.
 */
#include "battle/units/UnitControl.h"
#include "battle/units/UnitFixture.h"
#include "battle/units/combat/Combat.h"
#include "battle/units/conditions/Confusable.h"
#include "battle/units/conditions/UnitFrozenEffect.h"
#include "battle/view/actors/UnitHealthBar.h"
#include "battle/view/effects/DropShadowBehaviour.h"
#include "engine/core/Resources.h"

namespace Stonefray {
namespace {

using DamageUtils::Flags;
using DamageUtils::Type;

class Units : public UnitFixture {};
INSTANTIATE_TEST_SUITE_P(BothSides, Units, testing::Values(0, 1));

TEST_P(Units, DropInUntouchableThenMarchAndScoreOnce) {
    const int hearts = Side(Them()).HitPoints;
    const auto dodo = Place(Us(), Dodo, 4, 11);
    const Ref<UnitHealthBar> bar = dodo->Owner().GetComponentInChildren<UnitHealthBar>();
    const Ref<DropShadowBehaviour> shadow = dodo->Owner().GetComponentInChildren<DropShadowBehaviour>();
    ASSERT_TRUE(bar && shadow);
    EXPECT_FLOAT_EQ(bar->Owner().LocalPosition().y, dodo->Unit->m_HealthBarHeight);
    Fixed64 frozenFor;
    // While it drops in, a unit refuses damage, freezing and confusion alike, and each call says
    // so by returning false.
    EXPECT_FALSE(dodo->Health->Damage(nullptr, 1, Type::Generic, Flags::Default));
    EXPECT_FALSE(dodo->Freeze(true, 1, frozenFor));
    EXPECT_FALSE(dodo->GetComponent<Confusable>()->Confuse(1, 0));
    // Place has already run the first of the 15 frames, so 14 remain.
    EXPECT_EQ(Await(dodo, State::March), DropInFrames - 1);

    Await(dodo, State::Score);
    EXPECT_EQ(RowOf(*dodo), 13);
    EXPECT_FALSE(dodo->ModelSceneObject()->IsActive());
    EXPECT_FALSE(bar->Owner().IsActive() || shadow->Owner().IsActive()) << "a unit that scores is gone from sight";
    EXPECT_EQ(Await([&] { return !dodo; }), 30);
    // Checked only once the unit is gone, so a second score in its last 30 frames would show up as
    // a larger loss.
    EXPECT_EQ(Side(Them()).HitPoints, hearts - 2);
}

TEST_P(Units, QueueBehindAFriendUntilItHasGone) {
    // Both lanes are blocked by a friend in row 4. The only difference is the flag, so one imp
    // stops in row 3 and the other walks on through.
    const auto front = Dummy(Us(), 4, 4);
    Dummy(Us(), 5, 4);
    const auto waiting = Place(Us(), Imp, 4, 2), ignoring = Place(Us(), Imp, 5, 2);
    ignoring->Unit->m_IgnoreQueues = true;
    RunSeconds(5);
    EXPECT_EQ(waiting->State(), State::Queuing);
    EXPECT_EQ(RowOf(*waiting), 3);
    EXPECT_GT(RowOf(*ignoring), 4);

    front->Health->Kill(nullptr, Flags::None);
    EXPECT_LE(Await(waiting, State::March), 10);
}

TEST_P(Units, StrikeInRhythmAndFasterUnderAModifier) {
    const auto target = Dummy(Them(), 4, 4), nextLane = Dummy(Them(), 5, 3);
    const auto tinker = Place(Us(), Tinker, 4, 2);
    const auto framesToNextHit = [&] {
        // The wounds are noted when the wait begins, so each call measures up to the next new hit.
        return Await([&, before = Wounds(*target)] { return Wounds(*target) > before; });
    };
    Await(tinker, State::Combat);
    EXPECT_EQ(framesToNextHit(), 5);
    // The swing takes 12 frames and the cooldown 30, and they share one.
    EXPECT_EQ(framesToNextHit(), 41);
    tinker->StatModifiers().AddAttackCooldownModifier(0, Fixed64::One / 2);
    // The modifier halves the cooldown from 30 to 15 frames but leaves the swing alone: 12 + 15 -
    // 1 = 26.
    EXPECT_EQ(framesToNextHit(), 26);
    EXPECT_EQ(Wounds(*nextLane), 0);
}

TEST_P(Units, LandTheBlowThatIsOnItsWayBeforeTheyDie) {
    const auto target = Dummy(Them(), 4, 4);
    const auto imp = Place(Us(), Imp, 4, 2);
    Await(imp, State::Combat);
    // The imp is killed before its first blow lands. It stays for 6 more frames, and the blow must
    // still arrive in that time.
    imp->Health->Kill(nullptr, Flags::None);
    EXPECT_EQ(Await([&] { return !imp; }), 6);
    EXPECT_GT(Wounds(*target), 0);
}

TEST_P(Units, DieOfOldAgeAndSinkWhereThereIsNoDeathEffect) {
    UnitControl::Instance()->m_DeathEffect = nullptr;
    const auto imp = Place(Us(), Imp, 4, 1);
    imp->Unit->m_Duration = 3;
    // Three seconds are 90 frames, counted from just after the placing, so the drop is part of the
    // lifetime.
    EXPECT_EQ(Await(imp, State::Death), 90);
    RunSeconds(3);
    EXPECT_LT(imp->Position().y, -1);
    Await([&] { return !imp; });
}

TEST_P(Units, StandStillIfTheirTargetIsOffTheBoard) {
    const auto imp = Place(Us(), Imp, 4, 3);
    // Row 99 does not exist. The position must match the cell exactly, so not even a small drift
    // is allowed.
    imp->Unit->m_TargetRow = 99;
    RunSeconds(2);
    EXPECT_EQ(imp->Position(), Cell(4, 3).Position());
}

TEST_P(Units, ApplySpeedModifiersInOrderAndNeverGoBackwards) {
    UnitBehaviourStatModifiers& modifiers = Place(Us(), Imp, 4, 1)->StatModifiers();
    // Each modifier has an amount to add and a factor. A speed of 2 is first halved to 1 and then
    // raised by 1 to 2; in the other order it would be (2 + 1) / 2 = 1.5.
    const auto slow = modifiers.AddSpeedModifier(0, Fixed64::One / 2);
    modifiers.AddSpeedModifier(1, 1);
    EXPECT_EQ(modifiers.GetModifiedSpeed(2), 2);
    modifiers.RemoveModifier(slow);
    EXPECT_EQ(modifiers.GetModifiedSpeed(2), 3);

    // 2 + 1 - 9 would be -6, so the result is held at zero. Clearing the modifiers also removes
    // the effect object that came with this one, which takes a frame.
    const Ref<GameObject> effect =
        modifiers.AddSpeedModifier(-9, 1, Resources::Load<GameObject>("Art/Effects/Speed"))->Effect;
    EXPECT_EQ(modifiers.GetModifiedSpeed(2), 0);
    modifiers.ClearSpeedModifiers();
    RunFrames(1);
    EXPECT_EQ(modifiers.GetModifiedSpeed(2), 2);
    EXPECT_FALSE(effect);
}

TEST_P(Units, FreezeForTheLatestTimeLessResistanceAndTheIceMelts) {
    const auto dodo = Place(Us(), Dodo, 4, 1);
    Await(dodo, State::March);
    Fixed64 frozenFor;
    EXPECT_TRUE(dodo->Freeze(true, 10, frozenFor));
    // The second freeze replaces the ten seconds of the first, and the dodo's resistance turns its
    // 4 seconds into 2, or 60 frames.
    EXPECT_TRUE(dodo->Freeze(false, 4, frozenFor));
    EXPECT_EQ(frozenFor, 2);
    UnitFrozenEffect::Spawn(*dodo, frozenFor);
    // The ice hangs under the root for dynamic objects, not under the unit, so it can go on
    // melting after the unit marches off.
    const Ref<UnitFrozenEffect> ice = Game().m_DynamicObjectsRoot->GetComponentInChildren<UnitFrozenEffect>();

    const FixVector3 place = dodo->Position();
    RunFrames(59);
    EXPECT_EQ(dodo->Position(), place);
    EXPECT_EQ(Await(dodo, State::March), 1);
    RunSeconds(2);
    EXPECT_EQ(ice->Owner().Find("Shell")->LocalScale(), Vector3(0));
    EXPECT_NEAR(Await([&] { return !ice; }), 90, 1);
}

TEST_P(Units, WalkBackWhileConfusedAndThenRecover) {
    const auto imp = Place(Us(), Imp, 4, 8);
    Await(imp, State::March);
    EXPECT_TRUE(imp->GetComponent<Confusable>()->Confuse(2, 10));
    // Confusion hands the unit to the other side for its 2 seconds. Had the owner not changed,
    // this wait would return 0.
    EXPECT_EQ(Await([&] { return imp->Team->OwnerPlayerIndex() == Us(); }), 60);
    EXPECT_EQ(RowOf(*imp), 6);
    // Ten points a second for two seconds.
    EXPECT_NEAR(Wounds(*imp).ToFloat(), 20, 0.01);
    Await(imp, State::Score);
    EXPECT_EQ(RowOf(*imp), 13);
    EXPECT_EQ(LaneOf(*imp), 4);
}

TEST_P(Units, ComeBackFromADodgeThatIsCutShort) {
    Build(Them(), 0, 9);
    const auto fox = Place(Us(), Fox, 0, 7);
    Await(fox, State::CustomState);
    // The confusion strikes in the middle of the sidestep and outlasts the test. The fox must
    // still end up properly in lane 1 before it walks back.
    fox->GetComponent<Confusable>()->Confuse(100, 0);
    RunSeconds(2);
    EXPECT_EQ(LaneOf(*fox), 1);
    EXPECT_EQ(RowOf(*fox), 5);
}

TEST_P(Units, AreNotRaisedFromTheDeadByAHealer) {
    // Without a death effect the body stays for a while as it sinks, so the patient can still be
    // asked whether it is alive.
    UnitControl::Instance()->m_DeathEffect = nullptr;
    const auto patient = Dummy(Us(), 4, 4);
    patient->Health->HitPoints = 1;
    Await(Place(Us(), Sister, 4, 2), State::CustomState);
    patient->Health->Kill(nullptr, Flags::None);
    RunFrames(2);
    EXPECT_FALSE(patient->IsAlive());
}

TEST_P(Units, OfTheLoserFallAndOfTheWinnerStandAtTheEnd) {
    // Both units are still dropping in when the battle ends, so a height of zero shows that the
    // winner was brought down to the ground.
    const auto winner = Place(Us(), Imp, 1, 1), loser = Place(Them(), Imp, 8, 12);
    Game().TakeDamage(Side(Them()).HitPoints, Us(), -1);
    RunUntil(GameState::GAME_OVER);
    EXPECT_FALSE(loser);
    EXPECT_EQ(winner->State(), State::GameOver);
    EXPECT_EQ(winner->ModelSceneObject()->LocalPosition().y, 0);
}

TEST_P(Units, TakeOnlyTheHitsThatMayHurtThem) {
    const auto dodo = Place(Us(), Dodo, 4, 1);
    // Placing each dummy runs more frames than a drop lasts, so the dodo can be hurt by the time
    // the hits begin.
    GameObject* ownUnit = &Dummy(Us(), 1, 1)->Owner();
    GameObject* enemy = &Dummy(Them(), 8, 8)->Owner();
    struct Case {
        GameObject* attacker;
        Type type;
        Flags flags;
        int shield, wounds;
    };
    // A friend's hit counts only with DamageUnits. Fire does half its 10 points to the dodo unless
    // adjustment is ignored, and a shield of 1 swallows one hit whole and is used up.
    for (const Case& hit : std::initializer_list<Case>{
             {enemy, Type::Generic, Flags::Default, 0, 10},
             {nullptr, Type::Spell, Flags::Default, 0, 10},
             {ownUnit, Type::Generic, Flags::Default, 0, 0},
             {ownUnit, Type::Generic, Flags::DamageBlocks, 0, 0},
             {ownUnit, Type::Generic, Flags::DamageUnits, 0, 10},
             {enemy, Type::Fire, Flags::Default, 0, 5},
             {enemy, Type::Fire, Flags::Default | Flags::IgnoreDamageAdjust, 0, 10},
             {enemy, Type::Generic, Flags::Default, 1, 0},
         }) {
        HealthComponent& health = *dodo->Health;
        // Heals the wounds of the previous case, so each one is measured from full health.
        health.Heal(nullptr, 1000);
        health.SetShieldValueWhenZero(hit.shield);
        EXPECT_EQ(health.Damage(hit.attacker, 10, hit.type, hit.flags), hit.wounds > 0);
        EXPECT_EQ(Wounds(health), hit.wounds);
        EXPECT_EQ(health.ShieldHitsRemaining, 0);
    }
}

TEST_P(Units, AreFoundLaneByLaneAndMeasuredFaceToFace) {
    const auto seeker = Dummy(Us(), 0, 3);
    // With one lane to either side, each lane gives its nearest enemy ahead, in order of lanes and
    // not of distance. The enemy behind, the second one in lane 1 and the one in lane 2 are left
    // out.
    const auto far = Dummy(Them(), 0, 6), near = Dummy(Them(), 1, 5), behind = Dummy(Them(), 0, 0);
    Dummy(Them(), 1, 6);
    Dummy(Them(), 2, 4);
    const int direction = seeker->Team->GetDirection();

    std::vector<GameObject*> found;
    const auto isEnemy = [&](const GameObject& object) { return !TeamComponent::AreSameTeam(seeker->Team, &object); };
    Combat::GetNearestTargets(&Cell(0, 3), direction, 1, 20, isEnemy, found);
    EXPECT_EQ(found, (std::vector{&far->Owner(), &near->Owner()}));
    EXPECT_EQ(Combat::GetNearestTarget(*seeker->FixedCollider, direction, found), &near->Owner());
    // Three rows lie between the two cells, but the gap runs from face to face and so is shorter.
    // For a target behind, it is negative.
    EXPECT_NEAR(seeker->DistanceTo(far->Owner())->ToFloat(), 2.4, 0.001);
    EXPECT_LT(*seeker->DistanceTo(behind->Owner()), 0);
}

} // namespace
} // namespace Stonefray
