#pragma once

#include <filesystem>

namespace Stonefray {

/// Holds a data folder against other processes, until it is destroyed or its process ends.
class FolderLock {
public:
    /// Throws, with a message fit for a player, if another holds it.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    ~FolderLock();

private:
    int m_Descriptor;
};

} // namespace Stonefray
