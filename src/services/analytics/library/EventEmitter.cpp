#include "services/analytics/library/EventEmitter.h"

#include "engine/core/Crypto.h"
#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "foundation/JsonSerializer.h"
#include "platform/backend/Protocol.h"
#include "services/analytics/library/AnalyticsSettings.h"
#include "services/analytics/library/EditorConnection.h"
#include "services/analytics/library/EventFiles.h"
#include "services/analytics/library/PlatformSpecific.h"

#include <cstdlib>

namespace Stonefray::Quillmark::Analytics {

namespace {

constexpr int Accepted = 200;
/// The server will not take the file on another try either.
constexpr int Refused = 400;
/// Files appear every ten seconds, so there is no need to look for them every frame.
constexpr float ListingInterval = 0.5f;

struct UploadReply {
    std::vector<RejectedLine> invalid;
    JSON_FIELDS(invalid);
};

} // namespace

void EventEmitter::Init(std::filesystem::path cacheDir, std::filesystem::path uploadDir) {
    m_cacheDir = std::move(cacheDir);
    m_uploadingDir = std::move(uploadDir);
    const ISettingsValuesAsset& settings = AnalyticsLoadedSettings::Settings();
    const char* processSecret = std::getenv(Protocol::ApiSecretVariable);
    m_secret = settings.ApiSecret().empty() && processSecret ? processSecret : settings.ApiSecret();
    if (!settings.ServerUrl().empty() && !settings.ApiKey().empty())
        m_url = fmt::format("{}{}?apikey={}&channel={}", settings.ServerUrl(), Protocol::AnalyticsPath,
                            WebRequest::Escape(settings.ApiKey()), settings.TestMode() ? "test" : "default");
}

bool EventEmitter::EmitProcessedEvent(const std::string& file) {
    if (m_url.empty() || m_request || m_isRetryWaiting)
        return false;
    m_currentFile = std::filesystem::path(file).filename();
    std::erase_if(m_pendingFiles, [&](const auto& pending) { return pending.second.filename() == m_currentFile; });
    Attempt([&] { Send(); });
    return true;
}

void EventEmitter::SetCacheDirectory(std::filesystem::path cachePath, std::filesystem::path uploadingPath) {
    m_cacheDir = std::move(cachePath);
    m_uploadingDir = std::move(uploadingPath);
    // They were in the old folder.
    m_pendingFiles.clear();
    m_nextListingTime = 0;
}

void EventEmitter::StartBackgroundUpload() {
    if (!m_url.empty())
        Platform::PlatformSpecific::Instance().BeginBackgroundUpload(m_cacheDir, m_uploadingDir, m_url);
}

void EventEmitter::Update() {
    if (m_isPaused || m_url.empty())
        return;
    Attempt([&] {
        if (m_request) {
            if (m_request->IsDone())
                OnReply(*std::exchange(m_request, std::nullopt));
        } else if (!m_isRetryWaiting) {
            SendOldestFile();
        } else if ((m_retryTimer += Time::Delta()) >= m_currentRetryTime) {
            Send();
        }
    });
}

void EventEmitter::Attempt(const std::function<void()>& step) {
    try {
        step();
    } catch (const std::filesystem::filesystem_error& failure) {
        Log::Warning("Analytics upload failed: {}", failure.what());
        SkipCurrentFile();
    }
}

void EventEmitter::SendOldestFile() {
    if (m_pendingFiles.empty() && Time::Now() >= m_nextListingTime) {
        m_nextListingTime = Time::Now() + ListingInterval;
        m_pendingFiles = EventFiles::List(m_cacheDir);
    }
    if (m_pendingFiles.empty())
        return;
    m_currentFile = m_pendingFiles.extract(m_pendingFiles.begin()).mapped().filename();
    Send();
}

void EventEmitter::Send() {
    m_isRetryWaiting = false;
    EventFiles::Move(m_cacheDir / m_currentFile, m_uploadingDir / m_currentFile);
    std::optional<std::string> lines = Files::Read(m_uploadingDir / m_currentFile);
    if (!lines)
        return ScheduleRetry();
    m_sentLines = std::move(*lines);
    std::vector<std::string> headers;
    if (!m_secret.empty())
        headers.push_back(
            fmt::format("{}: {}", Protocol::SignatureHeader, Crypto::HmacSha256Hex(m_secret, m_sentLines)));
    m_request = WebRequest::Post(m_url, m_sentLines, "application/octet-stream", headers);
}

void EventEmitter::OnReply(const WebRequest& reply) {
    if (reply.Status() != Accepted && reply.Status() != Refused)
        return ScheduleRetry();
    if (reply.Status() == Accepted)
        Guarded([&] { ReportRejectedLines(reply.Body()); });
    m_currentRetryTime = DefaultRetryTime;
    std::filesystem::remove(m_uploadingDir / m_currentFile);
}

void EventEmitter::ReportRejectedLines(const std::string& replyBody) const {
    UploadReply reply;
    JsonSerializer::Parse(replyBody, reply);
    std::string lines;
    for (const RejectedLine& rejected : reply.invalid)
        lines += fmt::format("{} (line {}){}\n", rejected.error, rejected.line,
                             lines.empty() && reply.invalid.size() > 1 ? " (more..)" : "");
    if (!lines.empty())
        Log::Error("Analytics Ingress server returned errors:\n{}", lines);
    Debugger::EditorConnection::Instance().MirrorUpload(m_sentLines, reply.invalid);
}

void EventEmitter::ScheduleRetry() {
    EventFiles::Move(m_uploadingDir / m_currentFile, m_cacheDir / m_currentFile);
    m_isRetryWaiting = true;
    m_retryTimer = 0;
    m_currentRetryTime = std::min(Random::Range(0.0f, RetryTimeOffset) + 2 * m_currentRetryTime, RetryMaxTime);
}

void EventEmitter::SkipCurrentFile() {
    // The rest of the list goes first, so that one file that will not move holds up no other.
    m_currentFile.clear();
    m_isRetryWaiting = false;
    m_nextListingTime = Time::Now() + DefaultRetryTime;
}

} // namespace Stonefray::Quillmark::Analytics
