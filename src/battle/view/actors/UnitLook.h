#pragma once

#include "battle/sim/look/Look.h"

namespace Stonefray {

class ModelRenderer;
class ParticleSystem;
class UnitBehaviour;

/// How a unit looks once it has joined the battle: its model painted for its side, flashing when it is hurt and tinted
/// while it is frozen, and the dust that it raises as it marches. It reads the unit, and never changes it.
class UnitLook : public Look {
public:
    void OnLook(const LookEvent& event) override;
    void Update() override;

private:
    const UnitBehaviour* JoinedUnit() const;
    void Paint(const UnitBehaviour& unit);
    void RaiseDust(const UnitBehaviour& unit);

    /// A template until the unit has joined, then its own copy.
    Ref<ParticleSystem> RunningParticle;

    bool m_HasDust = false;
    /// The model whose meshes these are: a change of skin brings another.
    Ref<GameObject> m_PaintedModel;
    std::vector<Ref<ModelRenderer>> m_Meshes;

    DESCRIBE(UnitLook, Look, RunningParticle);
};

} // namespace Stonefray
