/*
 * Indexes the files below the content roots by lower-case name, and finds, lists and parses them
 * through that index. The index fills itself from DefaultRoot on first use unless SetRoots came
 * before. Documents are parsed on request and stay in their entries, so the pointers that
 * FindDocument gives out go on pointing at them.
 */
#include "engine/core/Content.h"

#include "engine/core/EngineLocal.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <map>

namespace Stonefray::Content {
namespace {

namespace fs = std::filesystem;

struct File {
    fs::path location;
    /// From the root, as it is spelled on disk.
    std::string name;
    std::optional<ContentNode> document;
};

struct Index {
    std::vector<fs::path> roots;
    /// By lower-case name.
    std::map<std::string, File> files;
};

std::string KeyOf(std::string name) {
    // std::tolower needs a value in the range of unsigned char; for other negative values its
    // behaviour is undefined.
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

Index& TheIndex() {
    // SetRoots fetches the index from EngineLocal directly: through this function it would find no
    // roots and call itself without end.
    Index& index = EngineLocal<Index>();
    if (index.roots.empty())
        SetRoots({DefaultRoot()});
    return index;
}

File* Find(std::string_view folder, std::string_view path, std::string_view extension) {
    auto& files = TheIndex().files;
    // The folder sprites, the path Icons/Coin and the extension .svg give the key
    // sprites/icons/coin.svg. An empty folder adds no slash.
    const auto found = files.find(KeyOf(fmt::format("{}{}{}{}", folder, folder.empty() ? "" : "/", path, extension)));
    return found == files.end() ? nullptr : &found->second;
}

} // namespace

fs::path DefaultRoot() {
    // The programs are built somewhere below the folder that holds the content.
    const fs::path program = fs::read_symlink("/proc/self/exe");
    // Climbs from the program's folder and ends at the root of the file system, which has no
    // relative path and is not tried itself.
    for (fs::path folder = program.parent_path(); folder.has_relative_path(); folder = folder.parent_path())
        if (fs::is_directory(folder / "content"))
            return folder / "content";
    throw std::runtime_error(fmt::format("There is no content folder above {}", program.string()));
}

void SetRoots(std::vector<fs::path> roots) {
    Index& index = EngineLocal<Index>();
    index.roots = std::move(roots);
    for (const fs::path& root : index.roots) {
        // The empty part adds a closing slash so that it is counted too: below /game/content, 14
        // characters are cut and sprites/coin.svg is left.
        const size_t prefix = (root / "").native().size();
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root))
            if (entry.is_regular_file()) {
                const std::string name = entry.path().native().substr(prefix);
                // Roots are walked in order, so a later one overwrites the entry. An entry that
                // has been parsed stays, since its document may be in use by pointer.
                if (File& file = index.files[KeyOf(name)]; !file.document)
                    file = {entry.path(), name};
            }
    }
}

const std::vector<fs::path>& Roots() {
    return TheIndex().roots;
}

std::optional<fs::path> FindFile(std::string_view folder, std::string_view path, std::string_view extension) {
    const File* file = Find(folder, path, extension);
    return file ? std::optional(file->location) : std::nullopt;
}

std::vector<std::string> List(std::string_view folder, std::string_view extension) {
    // Lower-casing keeps the length, so sizes taken from the key fit the name too:
    // Sprites/Icons/Coin.svg loses 8 characters in front and 4 behind, and gives Icons/Coin as
    // spelled on disk.
    const std::string prefix = KeyOf(fmt::format("{}/", folder));
    std::vector<std::string> paths;
    for (const auto& [key, file] : TheIndex().files)
        if (key.starts_with(prefix) && key.ends_with(extension))
            paths.push_back(file.name.substr(prefix.size(), key.size() - prefix.size() - extension.size()));
    return paths;
}

const ContentNode* FindDocument(std::string_view folder, std::string_view path) {
    File* file = Find(folder, path, ".yaml");
    if (!file)
        return nullptr;
    if (!file->document) {
        // An empty document is put in first. Fail needs one to report from, and it remains after a
        // failure, so a damaged file is logged once and not read again.
        file->document = ContentNode::Parse("", file->name);
        try {
            const std::optional<std::string> text = Files::Read(file->location);
            if (!text)
                file->document->Fail("cannot be read");
            file->document = ContentNode::Parse(*text, file->name);
        } catch (const ContentError& error) {
            Log::Error("{}", error.what());
        }
    }
    return &*file->document;
}

} // namespace Stonefray::Content
