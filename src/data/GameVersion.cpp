/*
 * Reduces the app's version text to a non-negative number that builds can compare.
 */
#include "data/GameVersion.h"

#include "engine/core/Application.h"
#include "engine/core/Text.h"

#include <climits>

namespace Stonefray {

GameVersion::GameVersion(std::string version, std::string buildNumber)
    : m_Version(std::move(version)), m_BuildNumber(std::move(buildNumber)) {}

void GameVersion::SetDataVersion(std::string dataVersion) {
    m_DataVersion = std::move(dataVersion);
    UpdateVersionHash();
}

std::string GameVersion::DataVersionShort() const {
    // Capping the count at the length keeps the start in range, so a shorter version comes back
    // whole.
    return m_DataVersion.substr(m_DataVersion.size() - std::min<size_t>(4, m_DataVersion.size()));
}

void GameVersion::UpdateVersionHash() {
    m_VersionHash = HashOfVersion(Version());
}

int GameVersion::HashOfVersion(std::string_view version) {
    const int hash = GetStableHashCode(version);
    // INT_MIN has no positive counterpart in an int, so std::abs would overflow on it.
    return hash == INT_MIN ? INT_MAX : std::abs(hash);
}

int GameVersion::HashOfThisBuild() {
    return HashOfVersion(GameVersion(Application::Version(), "").Version());
}

int GameVersion::GetStableHashCode(std::string_view str) {
    const std::u16string units = Text::ToUtf16(str);
    std::array<std::uint32_t, 2> lanes{5381, 5381};
    // Even and odd UTF-16 units feed separate lanes in wrapping unsigned arithmetic. For "ab" the
    // lanes become 177573 ^ 97 = 177604 and 177573 ^ 98 = 177607.
    for (size_t i = 0; i < units.size() && units[i] != 0; ++i)
        lanes[i % 2] = (lanes[i % 2] * 33) ^ units[i];
    return static_cast<int>(lanes[0] + lanes[1] * 1566083941u);
}

} // namespace Stonefray
