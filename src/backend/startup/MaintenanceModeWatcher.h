#pragma once

#include "engine/core/Component.h"

namespace Stonefray {

/// Stops play when a fetch of the remote configuration says that the servers are down for maintenance.
class MaintenanceModeWatcher : public Component {
public:
    /// Unless the developers' switch says to ignore it.
    static bool IsInMaintenance();
    static void ShowNotice();

    void Awake() override;

    DESCRIBE(MaintenanceModeWatcher, Component);
};

} // namespace Stonefray
