/*
 * Compares the shield hits left on the health with the number last shown, and on a change plays a
 * sound and adds or removes the shield object.
 */
#include "battle/units/conditions/Shieldable.h"

#include "battle/sim/look/Cue.h"
#include "battle/units/UnitControl.h"
#include "foundation/SceneObjects.h"
#include "foundation/serialisers/IBinarySerialiser.h"

namespace Stonefray {

void Shieldable::SimGatherState(IBinarySerialiser& serialiser) const {
    // A constant, which only marks its place in the record.
    serialiser.Serialise(0);
}

void Shieldable::Update() {
    const int hits = Health ? Health->ShieldHitsRemaining : 0;
    if (hits == m_shownHits)
        return;
    const UnitControl& control = *UnitControl::Instance();
    // Going from 0 to 3 plays m_ShieldSound; going from 3 to 2, or from 1 to 0, plays
    // m_ShieldHitSound.
    PlayCue(hits > m_shownHits ? control.m_ShieldSound : control.m_ShieldHitSound, Owner().Position());
    m_shownHits = hits;
    if (hits <= 0)
        SafeDestroy(m_shieldObject);
    else if (!m_shieldObject)
        m_shieldObject = Instantiate(control.m_UnitShieldedActiveEffect, &Owner());
}

} // namespace Stonefray
