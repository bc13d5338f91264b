/*
 * Reads and writes whole files, moves damaged ones aside and finds the folders for the game's
 * data. Reading reports failure by an empty result, while writing and moving throw. The data
 * folders hang off one root per thread and are created whenever they are asked for.
 */
#include "engine/core/Files.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace Stonefray {
namespace {

namespace fs = std::filesystem;

/// The engine's, so only its thread asks for folders.
thread_local fs::path s_Root;

fs::path Existing(const fs::path& folder) {
    fs::create_directories(folder);
    return folder;
}

} // namespace

std::optional<std::string> Files::Read(const fs::path& path, std::size_t limit) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    // Nothing there, or a folder, gives an empty result without a log entry.
    if (!fs::exists(status) || fs::is_directory(status))
        return std::nullopt;
    // Opening or reading a pipe or device could block or never end.
    if (!fs::is_regular_file(status)) {
        Log::Error("{} was not read: it is not a file", path.string());
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::string contents;
    // The size is just a hint for the reservation; the loop below decides by what it reads.
    contents.reserve(std::min<std::uintmax_t>(fs::file_size(path, error), limit + 1));
    std::array<char, 64 << 10> chunk;
    // Reading on past the limit tells a file that is too long, even one that grows while it is read.
    while (file && contents.size() <= limit) {
        file.read(chunk.data(), std::ssize(chunk));
        contents.append(chunk.data(), static_cast<std::size_t>(file.gcount()));
    }
    // Reaching the end sets the eof and fail bits but not this one, which means a real read error.
    if (file.bad())
        return std::nullopt;
    // With a limit of 100, a file of 150 bytes arrives in one chunk and is refused, while one of
    // exactly 100 passes.
    if (contents.size() > limit) {
        Log::Error("{} was not read: it is longer than {} bytes", path.string(), limit);
        return std::nullopt;
    }
    return contents;
}

void Files::Write(const fs::path& path, std::string_view contents) {
    if (path.has_parent_path())
        fs::create_directories(path.parent_path());
    // Written beside the target and then renamed over it, so that a failed write leaves the old
    // contents whole.
    const fs::path temporary = fs::path(path) += ".tmp";
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    file.write(contents.data(), std::ssize(contents));
    // Closing flushes the buffer, so a full disk shows in the check that follows.
    file.close();
    if (!file) {
        // Taken before the removal, which may change errno.
        const std::error_code reason(errno, std::generic_category());
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw fs::filesystem_error("cannot write", path, reason);
    }
    fs::rename(temporary, path);
}

fs::path Files::SetAside(const fs::path& path) {
    fs::path aside = fs::path(path) += ".damaged";
    // Tries ".damaged", then ".damaged2", ".damaged3" and so on. Looking at the link itself counts
    // a dangling one as taken too.
    for (int number = 2; fs::exists(fs::symlink_status(aside)); ++number)
        aside = fs::path(path) += fmt::format(".damaged{}", number);
    fs::rename(path, aside);
    return aside;
}

fs::path DataFolders::DefaultRoot() {
    // A variable that is set but empty counts as unset.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return fs::path(data) / "stonefray";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/stonefray";
}

void DataFolders::SetRoot(const fs::path& root) {
    // Made absolute so that a later change of working directory does not move the data.
    s_Root = fs::absolute(root);
}

fs::path DataFolders::Persistent() {
    return Existing(s_Root.empty() ? DefaultRoot() : s_Root);
}

fs::path DataFolders::Temporary() {
    return Existing(Persistent() / "cache");
}

fs::path DataFolders::NoBackup() {
    return Existing(Persistent() / "no-backup");
}

ScratchFolder::ScratchFolder() {
    std::string name = fs::temp_directory_path() / "stonefray-XXXXXX";
    // mkdtemp writes the chosen name over the X's in place, so it needs the string's own buffer.
    if (!mkdtemp(name.data()))
        throw fs::filesystem_error("cannot make a folder", name, std::error_code(errno, std::generic_category()));
    m_Path = name;
}

ScratchFolder::~ScratchFolder() {
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(m_Path, ignored);
}

} // namespace Stonefray
