#include "services/analytics/library/PlatformSpecific.h"

namespace Stonefray::Quillmark::Analytics::Platform {

void PlatformSpecific::BeginBackgroundUpload(const std::filesystem::path& cacheDirectory,
                                             const std::filesystem::path& uploadingDirectory, const std::string&) {
    CallLog::Record("analytics_uploader", "begin_background_upload",
                    {{"cacheDirectory", cacheDirectory.filename().string()},
                     {"uploadingDirectory", uploadingDirectory.filename().string()}});
}

} // namespace Stonefray::Quillmark::Analytics::Platform
