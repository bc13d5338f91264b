#pragma once

#include "battle/sim/SimBehaviour.h"

namespace Stonefray {

namespace Conditions {
enum class Flags { None = 0, Confusable = 1, Shieldable = 2, Pushable = 4, Default = 7 };
DESCRIBE_ENUM(Flags, None, Confusable, Shieldable, Pushable, Default);
} // namespace Conditions

/// Adds a component to its unit for each condition that the unit can be put under.
class ConditionManager : public SimBehaviour {
public:
    Conditions::Flags ConditionFlags = Conditions::Flags::Default;

    void SimAwake() override;

    DESCRIBE(ConditionManager, SimBehaviour, ConditionFlags);
};

/// Marks a unit that may be pushed. No card pushes, but it counts among the hashed objects.
class Pushable : public SimBehaviour {
    DESCRIBE(Pushable, SimBehaviour);
};

} // namespace Stonefray
