#pragma once

#include "engine/core/Event.h"

namespace Stonefray {

/// The values that operators change without a new build, as far as a match reads them. The backend's remote
/// configuration enters itself here while it runs; without it, as in tests and the soak, a match takes the defaults.
class IOperatorValues {
public:
    /// Its implementation, which must be an Object, enters itself here.
    static inline thread_local Ref<IOperatorValues> Current;

    virtual ~IOperatorValues() = default;

    /// Below this skill rating the computer goes easy on a player.
    virtual int SoftComputerCutoff() const = 0;
};

} // namespace Stonefray
