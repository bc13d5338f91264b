/*
 * Runs each HTTP transfer with libcurl on a thread of its own. Get, Post and PostForm set up a
 * Transfer, and the WebRequest constructor starts it. The worker fills status, error and body and
 * then sets done; the accessors wait for done before they read, so those fields need no lock.
 * Transfer lives on the heap because the worker and curl hold pointers into it, which lets a
 * WebRequest be moved while it runs.
 */
#include "platform/WebRequest.h"

#include "platform/NetworkActivity.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <atomic>
#include <thread>

namespace Stonefray {
namespace {

/// A transfer that connects to nothing, or moves nothing, for this long has failed.
constexpr long StallSeconds = 20;
constexpr size_t MaxBodyBytes = 64 << 20;

size_t AppendToBody(char* bytes, size_t, size_t count, void* target) {
    std::string& body = *static_cast<std::string*>(target);
    // Returning fewer bytes than were given makes curl fail the transfer. A body of exactly
    // 67108864 bytes, 64 MiB, still passes.
    if (body.size() + count > MaxBodyBytes)
        return 0;
    body.append(bytes, count);
    return count;
}

} // namespace

// Owns the curl handles, the thread and what they point to. Setup belongs between the constructor
// and Start, since the worker uses the handles from then on.
struct WebRequest::Transfer {
    explicit Transfer(const std::string& url) {
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
        // The backend connection goes direct, and a proxy could not reach a server on this machine.
        curl_easy_setopt(easy, CURLOPT_PROXY, "");
        // Keeps curl from using signals for time-outs, which does not suit a process with several
        // threads.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, StallSeconds);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, StallSeconds);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendToBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
        // Without this, an upload waits a second for a go-ahead that most servers never send.
        headers = curl_slist_append(headers, "Expect:");
    }

    ~Transfer() {
        // The worker must be gone before the handles are freed. The wake-up cuts short a poll that
        // could last up to a second.
        worker.request_stop();
        curl_multi_wakeup(multi);
        if (worker.joinable())
            worker.join();
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_multi_cleanup(multi);
        curl_mime_free(form);
        curl_slist_free_all(headers);
    }

    void Start() {
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
        curl_multi_add_handle(multi, easy);
        // Set before the thread exists, so that the worker's Set(false) cannot come first and
        // leave the wait marked.
        activity.Set(true);
        worker = std::jthread([this](std::stop_token stop) {
            ReadOutcome(Perform(stop));
            done = true;
            done.notify_all();
            activity.Set(false);
        });
    }

    CURLcode Perform(const std::stop_token& stop) {
        // The multi interface can be woken from another thread while it polls, so cancelling is
        // quick. A cancelled transfer leaves no outcome message and counts as
        // CURLE_ABORTED_BY_CALLBACK.
        int running = 1;
        while (!stop.stop_requested() && curl_multi_perform(multi, &running) == CURLM_OK && running)
            curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
        int queued = 0;
        const CURLMsg* outcome = curl_multi_info_read(multi, &queued);
        return outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
    }

    void ReadOutcome(CURLcode outcome) {
        if (outcome != CURLE_OK) {
            // This is curl's fixed text for the code, so it holds no address. The status stays 0,
            // even if part of the body came.
            error = curl_easy_strerror(outcome);
            return;
        }
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        if (status >= 400)
            error = fmt::format("HTTP status {}", status);
    }

    const Transfer& Finished() const {
        done.wait(false);
        return *this;
    }

    CURL* easy = curl_easy_init();
    CURLM* multi = curl_multi_init();
    curl_slist* headers = nullptr;
    curl_mime* form = nullptr;
    std::string upload;

    long status = 0;
    std::string error;
    std::string body;
    std::atomic<bool> done = false;
    NetworkActivity activity;
    std::jthread worker;
};

WebRequest WebRequest::Get(std::string url) {
    return WebRequest(std::make_unique<Transfer>(url));
}

WebRequest WebRequest::Post(std::string url, std::string body, std::string contentType,
                            const std::vector<std::string>& extraHeaders) {
    auto transfer = std::make_unique<Transfer>(url);
    transfer->upload = std::move(body);
    transfer->headers = curl_slist_append(transfer->headers, ("Content-Type: " + contentType).c_str());
    for (const std::string& header : extraHeaders)
        transfer->headers = curl_slist_append(transfer->headers, header.c_str());
    curl_easy_setopt(transfer->easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer->upload.size()));
    // curl does not copy these bytes, so they live in upload for as long as the transfer. The size
    // is given because the body may contain zero bytes.
    curl_easy_setopt(transfer->easy, CURLOPT_POSTFIELDS, transfer->upload.data());
    return WebRequest(std::move(transfer));
}

WebRequest WebRequest::PostForm(std::string url, FormFile file) {
    auto transfer = std::make_unique<Transfer>(url);
    transfer->form = curl_mime_init(transfer->easy);
    curl_mimepart* part = curl_mime_addpart(transfer->form);
    curl_mime_name(part, file.field.c_str());
    curl_mime_filename(part, file.fileName.c_str());
    curl_mime_type(part, file.mimeType.c_str());
    // curl copies the mime strings and data, so file may go when this returns.
    curl_mime_data(part, file.bytes.data(), file.bytes.size());
    curl_easy_setopt(transfer->easy, CURLOPT_MIMEPOST, transfer->form);
    return WebRequest(std::move(transfer));
}

std::string WebRequest::Escape(std::string_view text) {
    std::string escaped;
    // As unsigned char, a byte above 127 is valid for isalnum and gives two digits. A space
    // becomes %20, and a slash becomes %2F, so this fits a single value and not a whole address.
    for (const unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~')
            escaped += static_cast<char>(c);
        else
            escaped += fmt::format("%{:02X}", c);
    }
    return escaped;
}

WebRequest::WebRequest(std::unique_ptr<Transfer> transfer) : m_Transfer(std::move(transfer)) {
    m_Transfer->Start();
}

// Defaulted here, where Transfer is complete, as unique_ptr needs for its deletion. A moved-from
// request has no transfer and may only be assigned or destroyed.
WebRequest::WebRequest(WebRequest&&) noexcept = default;
WebRequest& WebRequest::operator=(WebRequest&&) noexcept = default;
WebRequest::~WebRequest() = default;

bool WebRequest::IsDone() const {
    return m_Transfer->done;
}

int WebRequest::Status() const {
    return static_cast<int>(m_Transfer->Finished().status);
}

const std::string& WebRequest::Error() const {
    return m_Transfer->Finished().error;
}

const std::string& WebRequest::Body() const {
    return m_Transfer->Finished().body;
}

} // namespace Stonefray
