/*
 * Fits a unit with the components that its flags name; others then test for the component itself,
 * as ShieldRadiusBlockBehaviour does with Shieldable.
 */
#include "battle/units/conditions/ConditionManager.h"

#include "battle/units/conditions/Confusable.h"
#include "battle/units/conditions/Shieldable.h"

namespace Stonefray {

void ConditionManager::SimAwake() {
    using Conditions::Flags;
    // Each bit counts separately: 5 adds Confusable and Pushable.
    if (DamageUtils::Has(ConditionFlags, Flags::Confusable))
        Owner().AddComponent<Confusable>();
    if (DamageUtils::Has(ConditionFlags, Flags::Shieldable))
        Owner().AddComponent<Shieldable>();
    if (DamageUtils::Has(ConditionFlags, Flags::Pushable))
        Owner().AddComponent<Pushable>();
}

} // namespace Stonefray
