#pragma once

#include <string>
#include <string_view>

namespace Stonefray {

/// Names this build and the tables that it has loaded. Matchmaking pairs only players of equal version hash.
class GameVersion {
public:
    GameVersion() = default;
    GameVersion(std::string version, std::string buildNumber);

    std::string Version() const { return m_Version.empty() ? "0.0.0" : m_Version; }
    std::string BuildNumber() const { return m_BuildNumber.empty() ? "0" : m_BuildNumber; }

    /// The MD5 of the config bundle; empty before one is loaded.
    const std::string& DataVersion() const { return m_DataVersion; }
    void SetDataVersion(std::string dataVersion);
    /// Its last four characters, for display.
    std::string DataVersionShort() const;

    /// Depends on the app's version alone, but is 0 until a data version has been set.
    int VersionHash() const { return m_VersionHash; }
    void UpdateVersionHash();

    /// The same on every device. It also keys the inventory's text ids.
    static int GetStableHashCode(std::string_view str);
    /// What VersionHash() is for a build of that version.
    static int HashOfVersion(std::string_view version);
    /// This build's, once its tables are loaded; the server matches only games whose hash is its own.
    static int HashOfThisBuild();

private:
    std::string m_Version;
    std::string m_BuildNumber;
    std::string m_DataVersion;
    int m_VersionHash = 0;
};

} // namespace Stonefray
