#pragma once

// What the analytics library takes from the game: where its events go, under which key and store build, and whether
// they go to the test channel. The library reads them through ISettingsValuesAsset alone; the game fills its own
// SettingsValuesAsset before it starts the service.

#include <string>

namespace Stonefray::Quillmark::Analytics {

class ISettingsValuesAsset {
public:
    virtual ~ISettingsValuesAsset() = default;
    /// The ingestion service's key: 32 lower-case hexadecimal digits.
    virtual const std::string& ApiKey() const = 0;
    /// Scheme and host, with no slash after them. Empty keeps the events on the device.
    virtual const std::string& ServerUrl() const = 0;
    /// The store build, written into every game event and the session's start.
    virtual const std::string& SkuName() const = 0;
    /// Uploads to the channel "test" rather than "default".
    virtual bool TestMode() const = 0;
    /// Signs each upload, for a server that admits only the games that know it. Empty takes it from the
    /// environment, as the backend connection does.
    virtual const std::string& ApiSecret() const = 0;
};

/// The game's settings: its key and server come from the configuration, the rest is fixed for this build.
class SettingsValuesAsset final : public ISettingsValuesAsset {
public:
    std::string m_ApiKey;
    std::string m_ApiSecret;
    std::string m_ServerUrl;

    const std::string& ApiKey() const override { return m_ApiKey; }
    const std::string& ServerUrl() const override { return m_ServerUrl; }
    const std::string& SkuName() const override { return m_SkuName; }
    bool TestMode() const override { return false; }
    const std::string& ApiSecret() const override { return m_ApiSecret; }

private:
    std::string m_SkuName = "GooglePlay";
};

namespace AnalyticsLoadedSettings {

/// What the library reads.
const ISettingsValuesAsset& Settings();
/// The game's own, which the application fills in before it starts the service.
SettingsValuesAsset& GameSettings();

} // namespace AnalyticsLoadedSettings

} // namespace Stonefray::Quillmark::Analytics
