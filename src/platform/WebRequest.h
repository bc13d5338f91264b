#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Stonefray {

/// One HTTP transfer. It starts at once and runs in the background; its owner asks each frame whether it is done.
/// Destroying it cancels it. Only http and https addresses are followed.
class WebRequest {
public:
    struct FormFile {
        std::string field;
        std::string fileName;
        std::string mimeType;
        std::string bytes;
    };

    static WebRequest Get(std::string url);
    /// Each extra header is "Name: value".
    static WebRequest Post(std::string url, std::string body, std::string contentType,
                           const std::vector<std::string>& extraHeaders = {});
    static WebRequest PostForm(std::string url, FormFile file);

    /// Makes text safe as a value in an address's query.
    static std::string Escape(std::string_view text);

    WebRequest(WebRequest&&) noexcept;
    WebRequest& operator=(WebRequest&&) noexcept;
    ~WebRequest();

    bool IsDone() const;

    // These three wait for the transfer if it is not done.

    /// The HTTP status; 0 if no answer came.
    int Status() const;
    /// Empty on success. A status of 400 or more is an error too. Never holds the address, which may carry a key.
    const std::string& Error() const;
    const std::string& Body() const;

private:
    struct Transfer;
    explicit WebRequest(std::unique_ptr<Transfer> transfer);

    std::unique_ptr<Transfer> m_Transfer;
};

} // namespace Stonefray
