#include "engine/core/Files.h"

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

std::optional<std::string> Files::Read(const fs::path& path) {
    std::error_code ignored;
    std::ifstream file(path, std::ios::binary);
    if (!file || fs::is_directory(path, ignored))
        return std::nullopt;
    std::ostringstream contents;
    contents << file.rdbuf();
    return std::move(contents).str();
}

void Files::Write(const fs::path& path, std::string_view contents) {
    if (path.has_parent_path())
        fs::create_directories(path.parent_path());
    const fs::path temporary = fs::path(path) += ".tmp";
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    file.write(contents.data(), std::ssize(contents));
    file.close();
    if (!file) {
        const std::error_code reason(errno, std::generic_category());
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw fs::filesystem_error("cannot write", path, reason);
    }
    fs::rename(temporary, path);
}

fs::path DataFolders::DefaultRoot() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return fs::path(data) / "stonefray";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/stonefray";
}

void DataFolders::SetRoot(const fs::path& root) {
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
    if (!mkdtemp(name.data()))
        throw fs::filesystem_error("cannot make a folder", name, std::error_code(errno, std::generic_category()));
    m_Path = name;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    fs::remove_all(m_Path, ignored);
}

} // namespace Stonefray
