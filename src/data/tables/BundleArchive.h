#pragma once

// A config bundle's zip, read entry by entry. Only the files that a bundle may hold are ever asked for by name, so
// nothing inside an archive chooses where anything is written.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

struct zip;

namespace Stonefray {

class BundleArchive {
public:
    /// Throws std::runtime_error, naming the file, if it is no readable zip.
    explicit BundleArchive(const std::filesystem::path& zipFile);

    /// None if the archive has no such entry; throws std::runtime_error if the entry is damaged or far too large.
    std::optional<std::string> Read(const std::string& name) const;
    /// Writes the bundle's tables into the folder, which afterwards holds nothing else: a table that this bundle
    /// leaves out is not read from an older one.
    void Unpack(const std::filesystem::path& folder) const;

private:
    std::unique_ptr<zip, void (*)(zip*)> m_archive;
};

} // namespace Stonefray
