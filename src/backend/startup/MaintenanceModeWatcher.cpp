/*
 * Reads the maintenance switch again after every remote configuration fetch and raises the
 * backend's error notice while it is on.
 */
#include "backend/startup/MaintenanceModeWatcher.h"

#include "backend/core/Backend.h"
#include "backend/startup/RemoteConfigManager.h"
#include "data/GlobalConfig.h"
#include "foundation/LogFile.h"

namespace Stonefray {

bool MaintenanceModeWatcher::IsInMaintenance() {
    return RemoteConfigManager::GetBoolValue(RemoteConfigManager::Value::maintenance_mode) &&
           !GlobalConfig::Instance()->m_DebugParams->m_IgnoreMaintenanceMode;
}

void MaintenanceModeWatcher::ShowNotice() {
    Backend::Instance().OnError("TEXT_MAINTENANCE_MODE", nullptr, "maintenanceMode");
}

void MaintenanceModeWatcher::Awake() {
    // The result is ignored on purpose: after a failed fetch the switch still reads from an
    // override, an earlier fetch or its default.
    RemoteConfigManager::OnFetchResult.Add(this, [](const RemoteConfigManager::FetchResult&) {
        if (!IsInMaintenance())
            return;
        LogFile::Msg("Servers are in maintenance mode.");
        ShowNotice();
    });
}

} // namespace Stonefray
