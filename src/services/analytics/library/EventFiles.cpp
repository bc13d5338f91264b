#include "services/analytics/library/EventFiles.h"

#include <charconv>
#include <cstdio>
#include <fcntl.h>

namespace Stonefray::Quillmark::Analytics::EventFiles {

namespace fs = std::filesystem;

std::multimap<long long, fs::path> List(const fs::path& folder) {
    std::multimap<long long, fs::path> files;
    std::error_code missingFolder;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, missingFolder)) {
        const std::string stem = entry.path().stem();
        unsigned number = 0;
        const auto [end, error] = std::from_chars(stem.data(), stem.data() + stem.size(), number);
        if (error == std::errc() && *end == '\0' && entry.path().extension() == ".json" && entry.is_regular_file())
            files.emplace(number, entry.path());
    }
    return files;
}

void Move(const fs::path& from, const fs::path& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return;
    const std::error_code error(errno, std::generic_category());
    // Network file systems do not know the flag.
    if (error != std::errc::invalid_argument || fs::exists(to))
        throw fs::filesystem_error("Cannot move an event file", from, to, error);
    fs::rename(from, to);
}

} // namespace Stonefray::Quillmark::Analytics::EventFiles
