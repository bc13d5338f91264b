#include "server/WebEndpoints.h"

#include "engine/core/Crypto.h"
#include "engine/core/Files.h"
#include "engine/core/Text.h"
#include "server/rules/Request.h"

namespace Stonefray::Server {
namespace {

constexpr std::string_view DownloadPath = "/download/";
constexpr std::string_view UploadPath = "/upload/";
constexpr size_t MaxAnalyticsLineBytes = 64 << 10;
constexpr int MaxAnalyticsLines = 20'000;

HttpResponse Failure(int status, std::string_view message) {
    return {status, Protocol::Encode({{"error", message}})};
}

/// The text between the first `opening` and the next `closing`.
std::optional<std::string_view> Between(std::string_view text, std::string_view opening, std::string_view closing) {
    const size_t start = text.find(opening);
    const size_t end = start == text.npos ? start : text.find(closing, start + opening.size());
    if (end == text.npos)
        return std::nullopt;
    return text.substr(start + opening.size(), end - start - opening.size());
}

std::string QueryValue(const HttpRequest& request, const std::string& name) {
    return std::string(Between('&' + request.query + '&', '&' + name + '=', "&").value_or(""));
}

/// The field "file" of a multipart form.
std::optional<std::string_view> UploadedFile(const HttpRequest& request) {
    const std::string type = Text::Replace(request.contentType, "\"", "") + ';';
    const std::optional<std::string_view> boundary = Between(type, "boundary=", ";");
    const size_t field = request.body.find("; name=\"file\"");
    if (!boundary || field == std::string::npos)
        return std::nullopt;
    return Between(std::string_view(request.body).substr(field), "\r\n\r\n", "\r\n--" + std::string(*boundary));
}

HttpResponse Download(const Realm& realm, std::string_view shortCode) {
    const auto file = realm.FindDownload(shortCode);
    std::optional<std::string> bytes = file ? Files::Read(*file) : std::nullopt;
    return bytes ? HttpResponse{200, std::move(*bytes), "application/octet-stream"} : Failure(404, "No such download");
}

HttpResponse Upload(Realm& realm, const HttpRequest& request, std::string_view token) {
    const std::optional<std::string> playerId = realm.store.SubjectOfToken(TokenPurpose::Upload, token);
    if (!playerId)
        return Failure(403, "This address has expired");
    const std::optional<std::string_view> file = UploadedFile(request);
    if (!file)
        return Failure(400, "The form has no file");
    // One file a player, under a name of our choosing.
    Files::Write(realm.options.DataDir / "uploads" / (*playerId + ".log"), *file);
    realm.store.RevokeTokens(TokenPurpose::Upload, *playerId);
    return {200, "{}"};
}

void StoreEvent(Store& store, const std::string& channel, const std::string& line) {
    const Json event = line.size() <= MaxAnalyticsLineBytes ? Protocol::Decode(line) : Json();
    Require(event.is_object(), "The line is not an event.");
    const Attributes envelope(event);
    Require(!envelope.Text("event_type").empty() && envelope.Any("data").is_object(),
            "The event has no type or no data.");
    store.AddAnalyticsEvent(envelope.Text("session_id"), envelope.Int("sequence"), channel, line);
}

HttpResponse Analytics(Realm& realm, const HttpRequest& request) {
    // Not 400, on which the game would delete its file.
    if (!Crypto::SecretsEqual(QueryValue(request, "apikey"), realm.options.ApiKey))
        return Failure(401, "Unknown key");
    if (std::ranges::count(request.body, '\n') > MaxAnalyticsLines)
        return Failure(400, "Too many lines");

    const std::string channel = QueryValue(request, "channel") == "test" ? "test" : "default";
    int valid = 0;
    Json invalid = Json::array();
    Database::Transaction transaction = realm.store.Begin();
    for (int number = 0; const std::string& line : Text::SplitLines(request.body)) {
        try {
            StoreEvent(realm.store, channel, line);
            ++valid;
        } catch (const Refusal& refusal) {
            invalid.push_back({{"error", refusal.what()}, {"line", number}});
        }
        ++number;
    }
    transaction.Commit();
    return {200, Protocol::Encode({{"valid", valid}, {"invalid", invalid}})};
}

} // namespace

HttpResponse AnswerHttp(Realm& realm, const HttpRequest& request) {
    const std::string_view path = request.path;
    if (request.method == "GET" && path == Protocol::RemoteConfigPath)
        return {200, Protocol::Encode(realm.store.Settings().remoteConfig)};
    if (request.method == "GET" && path.starts_with(DownloadPath))
        return Download(realm, path.substr(DownloadPath.size()));
    if (request.method == "POST" && path.starts_with(UploadPath))
        return Upload(realm, request, path.substr(UploadPath.size()));
    if (request.method == "POST" && path == Protocol::AnalyticsPath)
        return Analytics(realm, request);
    return Failure(404, "No such address");
}

} // namespace Stonefray::Server
