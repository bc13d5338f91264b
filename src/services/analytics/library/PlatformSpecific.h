#pragma once

// What the phone gives the analytics library besides its folders: an uploader of its own that posts the pending event
// files while the game is suspended, started with the pending folder, the uploading folder and the full address.

#include "platform/services/OutsideService.h"

#include <filesystem>
#include <string>

namespace Stonefray::Quillmark::Analytics::Platform {

/// The desktop's own has no uploader to start: it notes the call, and the files wait for the game's return.
class PlatformSpecific : public OutsideService<PlatformSpecific> {
public:
    /// The address holds the API key, so it is never noted.
    virtual void BeginBackgroundUpload(const std::filesystem::path& cacheDirectory,
                                       const std::filesystem::path& uploadingDirectory, const std::string& url);
};

} // namespace Stonefray::Quillmark::Analytics::Platform
