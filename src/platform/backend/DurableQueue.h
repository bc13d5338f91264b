#pragma once

#include "engine/core/Json.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Stonefray {

/// The durable requests of one player that the server has yet to answer, in a file that outlasts the game.
class DurableQueue {
public:
    DurableQueue(const std::filesystem::path& folder, const std::string& playerId);

    /// Oldest first.
    std::vector<Json> Requests() const;
    void Add(const Json& request);
    void Remove(const std::string& requestId);

private:
    void Save(const std::vector<Json>& requests);

    std::filesystem::path m_File;
};

} // namespace Stonefray
