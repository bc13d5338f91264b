/*
 * Places a unit in a running battle, once for each of the two parameter values, and reads its
 * renderer and particles after each change of state: placed, marching, hurt, frozen. One unit goes
 * through the whole chain, so the order matters: its dust has to be seen rising before the freeze
 * can be seen to stop it.
 */
#include "battle/units/UnitControl.h"
#include "battle/units/UnitFixture.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/models/ModelRenderer.h"

namespace Stonefray {
namespace {

class UnitLooks : public UnitFixture {
public:
    /// The dust that the unit's look raised below it, if any.
    static ParticleSystem* DustOf(const UnitBehaviour& unit) {
        // Inactive objects are searched too, and just a direct child of the unit counts, so
        // particles nested deeper in its model are passed over.
        for (ParticleSystem* particles : unit.Owner().GetComponentsInChildren<ParticleSystem>(Search::IncludeInactive))
            if (particles->Owner().Parent() == &unit.Owner())
                return particles;
        return nullptr;
    }
};

INSTANTIATE_TEST_SUITE_P(BothSides, UnitLooks, testing::Values(0, 1));

TEST_P(UnitLooks, AUnitIsPaintedForItsSideFlashesWhenHurtAndRaisesDustOnlyAsItMarches) {
    const UnitControl& control = *UnitControl::Instance();
    const auto imp = Place(Us(), Imp, 4, 1);
    const ModelRenderer& mesh =
        *imp->ModelSceneObject()->GetComponentInChildren<ModelRenderer>(Search::IncludeInactive);
    EXPECT_EQ(mesh.m_TeamColor,
              imp->Team->IsLocalPlayer() ? control.m_LocalPlayerColour : control.m_RemotePlayerColour);
    Await(imp, State::March);
    RunFrames(1);
    ASSERT_TRUE(DustOf(*imp));
    EXPECT_TRUE(DustOf(*imp)->IsEmitting());

    imp->Health->Damage(nullptr, 1, DamageUtils::Type::Generic, DamageUtils::Flags::Default);
    RunFrames(1);
    EXPECT_EQ(mesh.m_Flash, imp->HurtColour());
    RunFrames(10);
    EXPECT_EQ(mesh.m_Flash, Color::Clear());

    Fixed64 frozenFor;
    imp->Freeze(true, 2, frozenFor);
    RunFrames(2);
    EXPECT_EQ(mesh.m_Color, control.m_FrozenColour);
    EXPECT_FALSE(DustOf(*imp)->IsEmitting());
}

} // namespace
} // namespace Stonefray
