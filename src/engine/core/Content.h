#pragma once

#include "engine/core/ContentNode.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

/// The files under content/. Paths have no extension and match without regard to case.
namespace Stonefray::Content {

/// The content that came with this build.
std::filesystem::path DefaultRoot();
/// A file in a later root hides the one of the same path in an earlier root.
void SetRoots(std::vector<std::filesystem::path> roots);
const std::vector<std::filesystem::path>& Roots();

/// For example `FindFile("sprites", "Icons/Coin", ".svg")`.
std::optional<std::filesystem::path> FindFile(std::string_view folder, std::string_view path,
                                              std::string_view extension);
/// The paths of all files of one kind in a folder and below it, sorted.
std::vector<std::string> List(std::string_view folder, std::string_view extension);

/// A YAML file, parsed on first use and kept; none if there is no such file. A damaged one is logged and reads as
/// empty.
const ContentNode* FindDocument(std::string_view folder, std::string_view path);

} // namespace Stonefray::Content
