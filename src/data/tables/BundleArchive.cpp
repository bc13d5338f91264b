/*
 * Opens a zip for reading and copies named entries out of it, whole and in memory. The constructor
 * either has an open archive or throws, so the other methods need no check for one. Unpack gets
 * its tables through Read, so the size limit and the damage test apply there too.
 */
#include "data/tables/BundleArchive.h"

#include "data/tables/GameTables.h"
#include "engine/core/Files.h"

#include <fmt/format.h>
#include <zip.h>

namespace Stonefray {

namespace {

/// Far more than any table needs; it stops a damaged archive from claiming all memory.
constexpr zip_uint64_t MaxTableBytes = 16 << 20;

} // namespace

// zip_discard closes the archive without writing changes; unique_ptr does not call it for a failed
// open.
BundleArchive::BundleArchive(const std::filesystem::path& zipFile)
    : m_archive(zip_open(zipFile.c_str(), ZIP_RDONLY, nullptr), zip_discard) {
    if (!m_archive)
        throw std::runtime_error(fmt::format("{}: not a readable zip file", zipFile.string()));
}

std::optional<std::string> BundleArchive::Read(const std::string& name) const {
    zip_stat_t entry;
    if (zip_stat(m_archive.get(), name.c_str(), 0, &entry) != 0)
        return std::nullopt;
    // Tested before the string below allocates that many bytes.
    if (entry.size > MaxTableBytes)
        throw std::runtime_error("the entry is too large");

    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(m_archive.get(), entry.index, 0),
                                                                  zip_fclose);
    std::string text(entry.size, '\0');
    // Reading one byte past the stated size must give 0: 1 would mean a longer entry, and -1 a
    // failed read.
    char beyond = 0;
    // The checksum is tested only by a read that meets the end.
    if (!file || zip_fread(file.get(), text.data(), text.size()) != std::ssize(text) ||
        zip_fread(file.get(), &beyond, 1) != 0)
        throw std::runtime_error("the entry is damaged");
    return text;
}

void BundleArchive::Unpack(const std::filesystem::path& folder) const {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    for (const std::string_view name : GameTables::FileNames)
        if (const std::optional<std::string> text = Read(std::string(name)))
            Files::Write(folder / name, *text);
}

} // namespace Stonefray
