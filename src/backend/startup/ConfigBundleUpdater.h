#pragma once

// The designers' tables come as a zip that each login names by its MD5. It is downloaded only when neither the loaded
// tables nor the copy on disk are that one, and it replaces them only once it has proved whole and readable.
//
// The game reads the tables straight out of the zip, so that no half-written or older table on disk can ever be read
// in place of the bundle's own. A developer who wants to read them unpacks the cached bundle with LoadCached, which
// loads them from the unpacked folder.

#include "engine/core/Describe.h"
#include "engine/core/Event.h"
#include "foundation/JsonFields.h"

#include <filesystem>
#include <functional>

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
/// The folder into which LoadCached unpacks the bundle.
std::filesystem::path ConfigBundleCachePath();

/// `onComplete` runs exactly once, inside this call if nothing has to be downloaded. The player has been told of a
/// failure.
void RefreshConfigBundle(const ConfigBundleUpdate& configBundle, Callback<float> onProgress,
                         Callback<BundleUpdateResult> onComplete);
bool HasConfigBundleCached(const ConfigBundleUpdate& configBundle);
/// Empty for a file that cannot be read.
std::string CalculateMD5(const std::filesystem::path& file);
/// False, with the old tables still in place, if any table is missing or malformed.
bool LoadConfigBundle(const std::filesystem::path& zipFile);
/// For developers: unpacks the cached bundle, if there is one, into ConfigBundleCachePath and loads the tables from
/// there. False, with the old tables still in place, if there is none or it is unusable.
bool LoadCached();

} // namespace ConfigBundleUpdater

} // namespace Stonefray
