#pragma once

#include <string>

namespace Stonefray::Quillmark::Analytics {

struct SettingsValuesAsset {
    std::string ApiKey;
    /// Signs each upload, for a server that admits only the games that know it. Empty takes it from the
    /// environment, as the backend connection does.
    std::string ApiSecret;
    /// Scheme and host, with no slash after them. Empty keeps the events on the device.
    std::string ServerUrl;
    std::string SkuName = "GooglePlay";
    /// Uploads to the channel "test".
    bool TestMode = false;
};

namespace AnalyticsLoadedSettings {

/// The application fills in the server before it starts the service.
SettingsValuesAsset& Settings();

} // namespace AnalyticsLoadedSettings

} // namespace Stonefray::Quillmark::Analytics
