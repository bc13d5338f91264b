#pragma once

#include "data/tables/GameTables.h"

namespace Stonefray::Server {

/// The tables that the server plays by, from the very archive that it hands to the games.
struct ConfigBundle {
    static constexpr char ShortCode[] = "ConfigBundle";

    /// Throws if the archive lacks anything that the rules need.
    static ConfigBundle Load(const std::filesystem::path& zipFile);
    /// Where the operator's bundle of this hash is kept.
    static std::filesystem::path PublishedFile(const std::filesystem::path& dataDir, const std::string& hash);

    std::string zip;
    std::string hash;
    GameTables tables;
};

} // namespace Stonefray::Server
