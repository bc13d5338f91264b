/*
 * Checks what a unit's health bar shows: whether it is visible, how full it is, its level and its
 * colour. The tests change the unit, let a frame pass for the bar to follow, and then read the
 * drawn objects themselves rather than the bar's own state.
 */
#include "battle/view/actors/UnitHealthBar.h"
#include "battle/units/UnitFixture.h"
#include "data/cards/Deck.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Stonefray {
namespace {

class UnitBars : public UnitFixture {
protected:
    // The bar and the badge are switched separately, since the badge with the level stays when the
    // bar is hidden.
    struct Shown {
        bool bar, badge;
        float fill;
        std::string level;
        bool blue;
    };

    /// What a player sees of the bar after the next frame.
    static Shown Read(const UnitHealthBar& bar) {
        // The parts are found by their paths in the template, so renaming one there breaks these
        // tests.
        GameObject& root = bar.Owner();
        const GameObject& track = *root.Find("Canvas/Bar");
        const GameObject& fill = *root.Find("Canvas/Bar/Fill");
        const GameObject& badge = *root.Find("Canvas/Badge");
        return {track.IsActive(), badge.IsActive(), fill.LocalScale().x, badge.GetComponentInChildren<Label>()->Text(),
                fill.GetComponent<Image>()->GetSprite() == Sprite::Load("Battle/HealthOwn")};
    }
};
INSTANTIATE_TEST_SUITE_P(BothSides, UnitBars, testing::Values(0, 1));

TEST_P(UnitBars, FollowTheirUnitFrameByFrame) {
    const auto imp = Place(Us(), Imp, 4, 1);
    RunFrames(DropInFrames);
    const Ref<UnitHealthBar> bar = imp->Owner().GetComponentInChildren<UnitHealthBar>();
    ASSERT_TRUE(bar);
    EXPECT_FLOAT_EQ(bar->Owner().LocalPosition().y, imp->Unit->m_HealthBarHeight);
    HealthComponent& health = *imp->Health;
    // Blue means that the unit belongs to the player at this device, not to the side under test.
    const bool ours = Us() == GameManager::s_LocalPlayerIndex;

    struct Case {
        const char* when;
        Fixed64 hitPoints;
        int level;
        Shown shown;
    };
    const Fixed64 full = health.MaxHitPoints;
    // The cases run in order on one imp, each starting from the state the last one left. A quarter
    // of full health gives a fill of 0.25, and healing hides the bar again but keeps level 3.
    const Case cases[] = {
        {"at full health only the badge shows", full, 1, {false, true, 1, "1", ours}},
        {"hurt, the bar shows its share", full / 4, 1, {true, true, 0.25f, "1", ours}},
        {"a new level is written", full / 4, 3, {true, true, 0.25f, "3", ours}},
        {"healed again, the bar goes", full, 3, {false, true, 1, "3", ours}},
    };
    for (const Case& test : cases) {
        health.HitPoints = test.hitPoints;
        imp->CardDetails->m_Card->SetLevel(test.level);
        RunFrames(1);
        const Shown shown = Read(*bar);
        EXPECT_EQ(shown.bar, test.shown.bar) << test.when;
        EXPECT_EQ(shown.badge, test.shown.badge) << test.when;
        EXPECT_FLOAT_EQ(shown.fill, test.shown.fill) << test.when;
        EXPECT_EQ(shown.level, test.shown.level) << test.when;
        EXPECT_EQ(shown.blue, test.shown.blue) << test.when;
    }
}

TEST_P(UnitBars, ChangeColourWithTheirSide) {
    const auto imp = Dummy(Us(), 4, 1);
    const Ref<UnitHealthBar> bar = imp->Owner().GetComponentInChildren<UnitHealthBar>();
    EXPECT_EQ(Read(*bar).blue, Us() == GameManager::s_LocalPlayerIndex);
    // The owner changes in mid-battle, so a colour chosen only when the bar was made would be
    // wrong here.
    imp->Team->SetOwnerPlayerIndex(Them());
    RunFrames(1);
    EXPECT_EQ(Read(*bar).blue, Them() == GameManager::s_LocalPlayerIndex);
}

TEST_P(UnitBars, ShowTheFoxsPretendedLevelUntilItIsHurt) {
    // The deck's cards are raised to level 5, but Place sends the fox itself in at level 1. The
    // two numbers tell the pretended level from the real one.
    for (Deck::Card& card : Side(Us()).CurrentDeck->m_Cards)
        card.SetLevel(5);
    const auto fox = Place(Us(), Fox, 0, 1);
    const Ref<UnitHealthBar> bar = fox->Owner().GetComponentInChildren<UnitHealthBar>();
    Await(fox, State::March);
    EXPECT_EQ(Read(*bar).level, "5");
    fox->Health->Damage(nullptr, 1, DamageUtils::Type::Generic, DamageUtils::Flags::Default);
    // The bar picks up the lost disguise in the next frame.
    RunFrames(1);
    EXPECT_EQ(Read(*bar).level, "1");
}

} // namespace
} // namespace Stonefray
