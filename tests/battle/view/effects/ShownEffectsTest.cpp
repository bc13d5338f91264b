/*
 * Starts a match, asks the battle side for an effect, then finds the effect's component in the
 * scene and compares its position, size or side with what was asked for.
 */
#include "battle/sim/GameManager.h"
#include "battle/units/Effects.h"
#include "battle/units/UnitControl.h"
#include "battle/view/effects/AoEDamageIndicator.h"
#include "battle/view/effects/ParticleColour.h"
#include "engine/core/Scenes.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "support/MatchTest.h"

namespace Stonefray {
namespace {

class ShownEffects : public MatchTest {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        Begin();
    }
};

// The battle only says what an effect is for; the effect takes it from there.
TEST_F(ShownEffects, AnAreaMarkerCoversTheCellsOfItsBlowAndASpawnEffectWearsItsSidesColours) {
    const Vector3 centre{1, 0, 2};
    Effects::ShowDamageArea(centre, 3, 2);
    const auto markers = Scenes::FindAll<AoEDamageIndicator>();
    ASSERT_EQ(markers.size(), 1u);
    EXPECT_EQ(markers[0]->Owner().Position(), centre);
    EXPECT_EQ(markers[0]->Owner().GetComponentInChildren<SpriteRenderer>(Search::IncludeInactive)->m_Size,
              Vector2(3, 2));

    // The first effect may still be in the scene on the second pass, so the last one found is
    // taken as the newest.
    for (const bool local : {true, false}) {
        UnitControl::Instance()->ShowSpawnEffect(centre, local);
        const auto colours = Scenes::FindAll<ParticleColour>();
        // Calling back() on an empty list would be undefined, so the test stops here if nothing
        // was shown.
        ASSERT_FALSE(colours.empty());
        EXPECT_EQ(colours.back()->PlayerOne(), local);
    }
}

} // namespace
} // namespace Stonefray
