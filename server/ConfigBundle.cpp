/*
 * Loads a config bundle whole and names the file that it is published under, which follows from
 * the hash of its bytes.
 */
#include "server/ConfigBundle.h"

#include "data/tables/AIPersonaTable.h"
#include "engine/core/Crypto.h"
#include "engine/core/Files.h"

namespace Stonefray::Server {

ConfigBundle ConfigBundle::Load(const std::filesystem::path& zipFile) {
    const std::optional<std::string> zip = Files::Read(zipFile);
    if (!zip)
        throw std::runtime_error("Cannot read the config bundle " + zipFile.string());
    ConfigBundle bundle{*zip, Crypto::Md5Hex(*zip), GameTables::LoadZip(zipFile)};
    // Fails at loading, so that a bundle without an opponent is neither published nor played by.
    if (bundle.tables.AIPersonaTable().Table().empty())
        throw std::runtime_error("The config bundle has no computer opponent");
    return bundle;
}

std::filesystem::path ConfigBundle::PublishedFile(const std::filesystem::path& dataDir, const std::string& hash) {
    return dataDir / "bundles" / (hash + ".zip");
}

} // namespace Stonefray::Server
