#pragma once

#include "battle/units/combat/HealthComponent.h"

namespace Stonefray {

/// Marks a unit that the tower may shield, and shows the shield while it holds. The hits are counted by its health.
class Shieldable : public SimBehaviour {
public:
    void SimAwake() override { Health = GetComponent<HealthComponent>(); }
    void SimGatherState(IBinarySerialiser& serialiser) const override;
    void Update() override;

private:
    Ref<HealthComponent> Health;
    Ref<GameObject> m_shieldObject;
    int m_shownHits = 0;

    DESCRIBE(Shieldable, SimBehaviour);
};

} // namespace Stonefray
