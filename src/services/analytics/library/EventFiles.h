#pragma once

// Finished event files are numbered, and travel from "pending" to "uploading" and back by being moved.

#include <filesystem>
#include <map>

namespace Stonefray::Quillmark::Analytics::EventFiles {

/// The files of a folder that are named by a number and end in ".json", oldest first. Anything else in it is not ours.
std::multimap<long long, std::filesystem::path> List(const std::filesystem::path& folder);

/// Throws rather than replace a file, which would lose its events.
void Move(const std::filesystem::path& from, const std::filesystem::path& to);

} // namespace Stonefray::Quillmark::Analytics::EventFiles
