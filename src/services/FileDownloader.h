#pragma once

#include "engine/core/Component.h"
#include "engine/core/EngineLocal.h"
#include "foundation/Error.h"
#include "platform/WebRequest.h"

#include <filesystem>
#include <list>

namespace Stonefray {

/// Downloads addresses to files, with one transfer for each address however many ask for it.
class FileDownloader : public Component {
public:
    enum class DownloadError { DownloadFailed, AlreadyInProgress, FileWriteFailed };
    /// None is success.
    using Result = std::optional<Error<DownloadError>>;
    using DownloadFileCallback = Callback<const std::filesystem::path&, const Result&>;

    static FileDownloader* Instance() { return EngineLocal<Ref<FileDownloader>>(); }
    static std::filesystem::path GetCacheFilePath(std::string_view url);

    /// Whoever joins a transfer gets the first caller's file. A file that is to be kept is answered inside this call.
    void DownloadFile(const std::string& url, const std::filesystem::path& filename, bool overrideExisting,
                      DownloadFileCallback onComplete);
    void DownloadFileCached(const std::string& url, bool overrideExisting, DownloadFileCallback onComplete);

    void Awake() override;
    void Update() override;

private:
    struct FileRequest {
        std::string Url;
        WebRequest Transfer;
        std::filesystem::path OutputPath;
        std::vector<DownloadFileCallback> OnComplete;
    };

    static Result Store(const FileRequest& finished);

    std::list<FileRequest> m_activeRequests;

    DESCRIBE(FileDownloader, Component);
};

} // namespace Stonefray
