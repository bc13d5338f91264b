#pragma once

#include "engine/core/Json.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Stonefray {

/// The durable requests of one player that the server has yet to answer, in a file that outlasts the game. A request
/// is given up once it is older than the server remembers what it has done.
class DurableQueue {
public:
    DurableQueue(const std::filesystem::path& folder, const std::string& playerId);

    /// Oldest first.
    std::vector<Json> Requests() const;
    void Add(const Json& request);
    void Remove(const std::string& requestId);

private:
    struct Entry {
        Json request;
        /// Unix seconds.
        std::int64_t queued = 0;
    };

    std::vector<Entry> Entries() const;
    void Save(const std::vector<Entry>& entries);

    std::filesystem::path m_File;
};

} // namespace Stonefray
