#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Component.h"

namespace Stonefray {

class AttributionConfig : public Asset {
public:
    static constexpr char CallbackObjectName[] = "AppsFlyerTrackerCallbacks";

    /// None, with an error logged, if the resource is missing.
    static const AttributionConfig* Load();

    std::string appKey;
    std::string iosAppId;
    std::string androidAppId;

    DESCRIBE(AttributionConfig, Asset, appKey, iosAppId, androidAppId);
};

/// Introduces this install to the attribution service, under the id by which our own analytics know it.
class AttributionSystem : public Component {
public:
    void Awake() override;

    DESCRIBE(AttributionSystem, Component);
};

} // namespace Stonefray
