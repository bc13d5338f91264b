#pragma once

#include "engine/core/Component.h"
#include "platform/WebRequest.h"

#include <filesystem>
#include <functional>
#include <map>

namespace Stonefray::Quillmark::Analytics {

/// Posts the pending event files to the server, oldest first and one at a time. A file that does not get through is
/// tried again after ever longer waits, and the newer ones wait behind it.
class EventEmitter : public Component {
public:
    static constexpr float DefaultRetryTime = 10;
    static constexpr float RetryTimeOffset = 5;
    static constexpr float RetryMaxTime = 300;

    void Init(std::filesystem::path cacheDir, std::filesystem::path uploadDir);
    void OnBackgrounded() {
        m_isPaused = true;
        StartBackgroundUpload();
    }
    void OnForegrounded() { m_isPaused = false; }
    /// The wait before the next try; none unless the last one failed.
    std::optional<float> RetryWait() const {
        return m_isRetryWaiting ? std::optional(m_currentRetryTime) : std::nullopt;
    }

    void Update() override;
    /// Sends this file of the pending folder now, ahead of older ones. False, sending nothing, while another send is
    /// under way or waits to be tried again.
    bool EmitProcessedEvent(const std::string& file);
    /// Takes the pending and uploading files from these folders from now on.
    void SetCacheDirectory(std::filesystem::path cachePath, std::filesystem::path uploadingPath);
    /// Hands the pending files to the platform's own uploader, which a phone runs while the game is suspended.
    void StartBackgroundUpload();

private:
    /// A file that will not move is skipped, so that it holds up no other.
    void Attempt(const std::function<void()>& step);
    void SendOldestFile();
    void Send();
    void OnReply(const WebRequest& reply);
    void ReportRejectedLines(const std::string& replyBody) const;
    void ScheduleRetry();
    void SkipCurrentFile();

    /// Holds the API key, so it is never logged.
    std::string m_url;
    std::string m_secret;
    std::filesystem::path m_cacheDir;
    std::filesystem::path m_uploadingDir;
    std::multimap<long long, std::filesystem::path> m_pendingFiles;
    std::filesystem::path m_currentFile;
    std::optional<WebRequest> m_request;
    std::string m_sentLines;
    float m_nextListingTime = 0;
    float m_retryTimer = 0;
    float m_currentRetryTime = DefaultRetryTime;
    bool m_isRetryWaiting = false;
    bool m_isPaused = false;

    DESCRIBE(EventEmitter, Component);
};

} // namespace Stonefray::Quillmark::Analytics
