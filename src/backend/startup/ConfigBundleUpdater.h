#pragma once

// The designers' tables come as a zip that each login names by its MD5. It is downloaded only when neither the loaded
// tables nor the copy on disk are that one, and it replaces them only once it has proved whole and readable.

#include "engine/core/Describe.h"
#include "engine/core/Event.h"
#include "foundation/JsonFields.h"

#include <filesystem>

namespace Stonefray {

struct ConfigBundleUpdate {
    std::string m_Hash;
    std::string m_ShortCode;
    JSON_FIELDS_AS("hash, short_code", m_Hash, m_ShortCode);
};

enum class BundleUpdateResult { UpToDate, Downloaded, Failed };
DESCRIBE_ENUM(BundleUpdateResult, UpToDate, Downloaded, Failed);

namespace ConfigBundleUpdater {

std::filesystem::path CachedZipFileName();

/// `onComplete` runs exactly once, inside this call if nothing has to be downloaded. The player has been told of a
/// failure.
void RefreshConfigBundle(const ConfigBundleUpdate& configBundle, Callback<float> onProgress,
                         Callback<BundleUpdateResult> onComplete);
bool HasConfigBundleCached(const ConfigBundleUpdate& configBundle);
/// Empty for a file that cannot be read.
std::string CalculateMD5(const std::filesystem::path& file);
/// False, with the old tables still in place, if any table is missing or malformed.
bool LoadConfigBundle(const std::filesystem::path& zipFile);

} // namespace ConfigBundleUpdater

} // namespace Stonefray
