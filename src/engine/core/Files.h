#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Stonefray {

namespace Files {

/// More than the game keeps in any one file.
constexpr std::size_t ReadLimit = 64 << 20;

/// The whole file, or none if it cannot be read. What is neither a file nor a folder (a device, a pipe, or a link to
/// either) is not even opened, since reading it may never end; that, and a file longer than the limit, is logged as
/// an error.
std::optional<std::string> Read(const std::filesystem::path& path, std::size_t limit = ReadLimit);
/// Writes under a temporary name and then renames, so that a crash leaves the old file or the new one.
/// Makes missing folders. Throws if it fails.
void Write(const std::filesystem::path& path, std::string_view contents);
/// Moves a damaged file (or whatever stands in its place) out of the way, to the first free name of "NAME.damaged",
/// "NAME.damaged2" and so on, and gives that name. Throws if it cannot.
std::filesystem::path SetAside(const std::filesystem::path& path);

} // namespace Files

/// Where the game keeps a player's files. Each folder exists once it has been asked for.
namespace DataFolders {

/// $XDG_DATA_HOME/stonefray
std::filesystem::path DefaultRoot();
void SetRoot(const std::filesystem::path& root);

std::filesystem::path Persistent();
std::filesystem::path Temporary();
std::filesystem::path NoBackup();

} // namespace DataFolders

/// A new, empty folder that is removed with everything in it when this goes out of scope.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    const std::filesystem::path& Path() const { return m_Path; }

private:
    std::filesystem::path m_Path;
};

} // namespace Stonefray
