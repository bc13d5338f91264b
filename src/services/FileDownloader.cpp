/*
 * Fetches addresses into files and answers each caller through a callback. Running transfers wait
 * in a list that Update goes through once a frame; a finished one is written to disk by Store, and
 * its callbacks then get the path and the result. A file that is already there can be answered
 * without any transfer.
 */
#include "services/FileDownloader.h"

#include "engine/core/Crypto.h"
#include "engine/core/Files.h"
#include "foundation/LogFile.h"
#include "foundation/PersistentInstance.h"

namespace Stonefray {

// The name is a hash of the whole address, and only the extension comes from its path. For a path
// /a/pic.png with the query ?v=2 the file ends in .png, and ?v=3 gives another file.
std::filesystem::path FileDownloader::GetCacheFilePath(std::string_view url) {
    const std::string_view address = url.substr(0, url.find_first_of("?#"));
    const size_t host = address.find("//");
    // The search starts behind the "//", so its slashes are not taken for the path. An address
    // with a host alone has no path and gets no extension, rather than one cut from the host name.
    const size_t path = address.find('/', host == address.npos ? 0 : host + 2);
    const std::string extension =
        path == address.npos ? "" : std::filesystem::path(address.substr(path)).extension().string();
    return DataFolders::Temporary() / (Crypto::Md5Hex(url) + extension);
}

void FileDownloader::DownloadFile(const std::string& url, const std::filesystem::path& filename, bool overrideExisting,
                                  DownloadFileCallback onComplete) {
    // Looked for before the disk, so the overrideExisting of a caller who joins has no effect.
    if (const auto active = std::ranges::find(m_activeRequests, url, &FileRequest::Url);
        active != m_activeRequests.end())
        active->OnComplete.push_back(std::move(onComplete));
    else if (overrideExisting || !std::filesystem::exists(filename))
        m_activeRequests.push_back({url, WebRequest::Get(url), filename, {std::move(onComplete)}});
    else
        onComplete(filename, std::nullopt);
}

void FileDownloader::DownloadFileCached(const std::string& url, bool overrideExisting,
                                        DownloadFileCallback onComplete) {
    DownloadFile(url, GetCacheFilePath(url), overrideExisting, std::move(onComplete));
}

void FileDownloader::Awake() {
    ClaimPersistentInstance(*this);
}

void FileDownloader::Update() {
    // Taken out first: a callback may start another download, even of the same address.
    std::list<FileRequest> finished;
    // The iterator moves on before the splice, which takes the node into the other list; advancing
    // it afterwards would go on through the finished requests.
    for (auto request = m_activeRequests.begin(); request != m_activeRequests.end();)
        if (const auto current = request++; current->Transfer.IsDone())
            finished.splice(finished.end(), m_activeRequests, current);

    for (const FileRequest& request : finished) {
        const Result result = Store(request);
        for (const DownloadFileCallback& onComplete : request.OnComplete)
            Guarded([&] { onComplete(request.OutputPath, result); });
    }
}

FileDownloader::Result FileDownloader::Store(const FileRequest& finished) {
    if (!finished.Transfer.Error().empty())
        return {{DownloadError::DownloadFailed, finished.Transfer.Error()}};
    // A failed write becomes a result, so the callbacks are still answered. The exact reason goes
    // to the log only.
    try {
        Files::Write(finished.OutputPath, finished.Transfer.Body());
        return {};
    } catch (const std::exception& failure) {
        LogFile::MsgFormat("FileCacher failed to cache file: {0}. Reason: {1}", finished.OutputPath.filename().string(),
                           failure.what());
        return {{DownloadError::FileWriteFailed, "Unable to write downloaded file to disk"}};
    }
}

} // namespace Stonefray
