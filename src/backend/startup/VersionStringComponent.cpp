/*
 * Writes the version text on waking, then again whenever the backend reports its availability or a
 * login completes, since parts of the text can change at those moments.
 */
#include "backend/startup/VersionStringComponent.h"

#include "backend/core/Backend.h"
#include "backend/core/GameSparksManager.h"
#include "data/GlobalConfig.h"
#include "engine/core/Resources.h"
#include "engine/ui/Label.h"
#include "platform/backend/BackendConnection.h"
#include "services/analytics/library/AnalyticsSettings.h"

namespace Stonefray {

void VersionStringComponent::Awake() {
    // On the title screen the backend and the tables are not known yet.
    BackendConnection::Instance().OnAvailable.Add(this, [this](bool) { Refresh(); });
    Backend::OnLoginComplete.Add(this, &VersionStringComponent::Refresh);
    Refresh();
}

void VersionStringComponent::Refresh() {
    if (!m_Text)
        return;
    const GameVersion& version = GlobalConfig::Instance()->Version;
    const GameSparksManager* session = GameSparksManager::Instance();
    // Before a session has an environment the shipped one stands in. If that is not found either,
    // the brackets stay empty.
    const BackendEnvironment* environment = session ? session->CurrentEnvironment() : nullptr;
    if (!environment)
        environment = Resources::Find<BackendEnvironment>(BackendEnvironment::ShippedResource);
    const bool testMode = Quillmark::Analytics::AnalyticsLoadedSettings::Settings().TestMode();
    // The last field is filled only in analytics test mode; otherwise the text ends with the space
    // after the bracket.
    m_Text->SetText(fmt::format("{}.{}/{} ({}) {}", version.Version(), version.BuildNumber(),
                                version.DataVersionShort(), environment ? environment->DisplayName : "",
                                testMode ? "analytics test mode" : ""));
}

} // namespace Stonefray
