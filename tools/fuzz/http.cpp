// An HTTP request to the server, from its first byte: parsed with the limits that the listener sets, taken apart as
// the listener takes it, and answered by the web endpoints (remote configuration, downloads, uploads, analytics).
// A WebSocket upgrade stops at the address that the client says it reached, which the sessions are given.

#include "FuzzInput.h"
#include "ServerRealm.h"
#include "platform/backend/Protocol.h"
#include "server/WebEndpoints.h"

#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

using namespace Stonefray;
namespace beast = boost::beast;
namespace http = beast::http;

namespace {

/// As the listener allows.
constexpr std::size_t MaxHttpBodyBytes = 8 << 20;
/// Analytics that an input stores stay in the store, so the server starts afresh now and then.
constexpr int InputsPerServer = 20'000;

using BeastRequest = http::request<http::string_body>;

std::unique_ptr<Fuzz::ServerRealm> s_Server;
int s_Inputs = 0;

std::optional<BeastRequest> Parse(std::string_view text) {
    http::request_parser<http::string_body> parser;
    parser.body_limit(MaxHttpBodyBytes);
    parser.eager(true);
    beast::error_code error;
    while (!text.empty() && !parser.is_done()) {
        const std::size_t used = parser.put(boost::asio::buffer(text.data(), text.size()), error);
        if (error == http::error::need_more)
            break;
        if (error)
            return std::nullopt;
        text.remove_prefix(used);
    }
    // The client closes its end: a message without a length of its own may end there.
    if (!parser.is_done()) {
        if (!parser.got_some())
            return std::nullopt;
        parser.put_eof(error);
        if (error || !parser.is_done())
            return std::nullopt;
    }
    return parser.release();
}

Server::HttpRequest Unwrap(BeastRequest request) {
    const std::string target(request.target());
    const size_t mark = std::min(target.find('?'), target.size());
    return {std::string(request.method_string()),
            target.substr(0, mark),
            target.substr(std::min(mark + 1, target.size())),
            std::string(request[http::field::content_type]),
            std::string(request[Protocol::SignatureHeader]),
            std::move(request.body())};
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Log::SetConsoleLevel(LogType::Exception);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::optional<BeastRequest> request = Parse(Fuzz::Text(data, size));
    if (!request)
        return 0;
    if (beast::websocket::is_upgrade(*request)) {
        const bool secure = (*request)["X-Forwarded-Proto"] == "https";
        (void)ServerAddress::Parse((secure ? "https://" : "") + std::string((*request)[http::field::host]));
        return 0;
    }
    if (!s_Server || ++s_Inputs > InputsPerServer) {
        s_Server.reset();
        s_Server = std::make_unique<Fuzz::ServerRealm>();
        s_Inputs = 0;
    }
    const Server::HttpAnswer answer = Server::ReadHttp(s_Server->realm, Unwrap(std::move(*request)));
    if (answer) {
        const Server::HttpResponse response = answer();
        Fuzz::Require(response.status >= 200 && response.status < 600, "an answer without a status");
    }
    return 0;
}
