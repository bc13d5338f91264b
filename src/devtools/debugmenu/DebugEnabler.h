#pragma once

#include "engine/core/Component.h"

namespace Stonefray {

class StonefrayUser;

/// Lets its object exist only for developer accounts: off for everyone else, and switched on or off whenever the
/// player's details arrive. It keeps listening while its object is off, which is the point.
class DebugEnabler : public Component {
public:
    void Awake() override;

private:
    void OnDetailsChanged(StonefrayUser& user);

    DESCRIBE(DebugEnabler, Component);
};

} // namespace Stonefray
