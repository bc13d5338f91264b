#include "server/WebEndpoints.h"

#include "engine/core/Crypto.h"
#include "engine/core/Files.h"
#include "engine/core/Text.h"
#include "server/rules/Request.h"

#include <atomic>
#include <map>
#include <variant>

namespace Stonefray::Server {
namespace {

constexpr std::string_view DownloadPath = "/download/";
constexpr std::string_view UploadPath = "/upload/";
constexpr std::string_view PromoPath = "/v1/getPromo";
constexpr std::string_view PromoStatPath = "/v1/statEvent";
constexpr std::string_view PromoVideoPath = "/promo/";
/// Longer values are cut: no app, campaign or video has a name near it.
constexpr size_t MaxPromoValue = 128;
// A game uploads at most 1,024 events in 128 KiB at a time, each with a few dozen keys. These bounds leave room for
// more, and keep the cost of reading an upload to milliseconds.
constexpr size_t MaxAnalyticsBytes = 1 << 20;
constexpr int MaxAnalyticsLines = 2048;
constexpr int MaxAnalyticsKeys = 65'536;
constexpr size_t MaxAnalyticsLineBytes = 64 << 10;
constexpr JsonLimits MaxAnalyticsLine{.bytes = 64 << 10, .depth = 12, .keys = 512, .values = 1 << 16};
/// Months of play. Past it, an installation's events are dropped.
constexpr std::int64_t MaxInstallationBytes = 32 << 20;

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

/// A query's value with its percent-encoding undone; a broken escape stays as it came.
std::string Decoded(std::string_view text) {
    std::string decoded;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto hex = [&](size_t at) {
            return at < text.size() && std::isxdigit(static_cast<unsigned char>(text[at]));
        };
        if (text[i] == '%' && hex(i + 1) && hex(i + 2)) {
            decoded += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
            i += 2;
        } else {
            decoded += text[i] == '+' ? ' ' : text[i];
        }
    }
    return decoded;
}

std::filesystem::path PromoFolder(const Options& options) {
    return options.DefaultBundle.parent_path() / "promo";
}

/// The promotions that ship with the server, in turn; none once the folder has none.
HttpResponse Promotion(const Options& options, const HttpRequest& request) {
    static std::atomic<unsigned> turn = 0;
    const std::optional<std::string> file = Files::Read(PromoFolder(options) / "promotions.json");
    const Json promotions = file ? Json::parse(*file, nullptr, false) : Json();
    if (!promotions.is_array() || promotions.empty() || !request.reachedAt)
        return {200, Protocol::Encode({{"success", false}})};
    const Json& promotion = promotions[turn++ % promotions.size()];
    return {200, Protocol::Encode(
                     {{"video", request.reachedAt->HttpUrl(std::string(PromoVideoPath) + promotion.value("video", ""))},
                      {"promo", promotion.value("promo", "")},
                      {"success", true},
                      {"campaignId", promotion.value("campaignId", "")},
                      {"videoId", promotion.value("videoId", "")}})};
}

HttpResponse PromoVideo(const Options& options, std::string_view name) {
    const bool plain = !name.empty() && std::ranges::all_of(name, [](unsigned char c) {
        return std::islower(c) || std::isdigit(c) || c == '-';
    });
    std::optional<std::string> bytes =
        plain ? Files::Read(PromoFolder(options) / (std::string(name) + ".frames")) : std::nullopt;
    return bytes ? HttpResponse{200, std::move(*bytes), "application/octet-stream"} : Failure(404, "No such video");
}

/// Stores a run, a show or a click of a promotion.
HttpResponse PromoStat(Store& store, const HttpRequest& request) {
    const std::string type = Decoded(QueryValue(request, "eventType"));
    if (type != "run" && type != "show" && type != "click")
        return Failure(400, "No such event");
    Json event{{"eventType", type}};
    for (const char* key : {"platform", "appId", "campaignId", "videoId", "userId"})
        event[key] = Decoded(QueryValue(request, key)).substr(0, MaxPromoValue);
    // Any byte may have come; the record keeps what is valid text.
    for (auto& [key, value] : event.items())
        if (!Text::IsValidUtf8(value.get<std::string>()))
            value = "";
    store.AddPromoEvent(event);
    return {200, "{}"};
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

/// An event as it is to be stored.
struct AnalyticsEvent {
    int number = 0;
    std::string sessionId;
    std::int64_t sequence = 0;
    std::string installId;
    std::string line;
};

/// The events of one upload, read and checked away from the server's thread.
struct AnalyticsUpload {
    std::string channel;
    std::vector<AnalyticsEvent> events;
    /// With the number of each line.
    std::vector<std::pair<int, std::string>> refusals;
};

AnalyticsEvent ReadEvent(int number, std::string line) {
    const Json event = line.size() <= MaxAnalyticsLineBytes ? Protocol::Decode(line, MaxAnalyticsLine) : Json();
    Require(event.is_object(), "The line is not an event.");
    const Attributes envelope(event);
    Require(!envelope.Text("event_type").empty() && envelope.Any("data").is_object(),
            "The event has no type or no data.");
    return {number, envelope.Text("session_id"), envelope.Int("sequence"), envelope.OptionalText("install_id"),
            std::move(line)};
}

/// The refusal, unless the upload is within its bounds and signed if need be.
std::variant<AnalyticsUpload, HttpResponse> ReadUpload(const Options& options, const HttpRequest& request) {
    // Not 400, on which the game would delete its file.
    if (!Crypto::SecretsEqual(QueryValue(request, "apikey"), options.ApiKey))
        return Failure(401, "Unknown key");
    if (!options.ApiSecret.empty() &&
        !Crypto::SecretsEqual(request.signature, Crypto::HmacSha256Hex(options.ApiSecret, request.body)))
        return Failure(401, "Unknown signature");
    if (request.body.size() > MaxAnalyticsBytes)
        return Failure(413, "Too large");
    if (std::ranges::count(request.body, '\n') > MaxAnalyticsLines)
        return Failure(400, "Too many lines");
    // Counted before any line is read, since reading costs time in the square of the keys of an object. A line that
    // is too deep is never read, and costs nothing.
    std::vector<std::string> lines = Text::SplitLines(request.body);
    std::int64_t keys = 0;
    for (const std::string& line : lines)
        keys += Protocol::CountKeys(line, MaxAnalyticsLine.depth).value_or(0);
    if (keys > MaxAnalyticsKeys)
        return Failure(400, "Too many keys");

    AnalyticsUpload upload{QueryValue(request, "channel") == "test" ? "test" : "default"};
    for (int number = 0; std::string & line : lines) {
        try {
            upload.events.push_back(ReadEvent(number, std::move(line)));
        } catch (const Refusal& refusal) {
            upload.refusals.emplace_back(number, refusal.what());
        }
        ++number;
    }
    return upload;
}

/// Stores the events that their installation has room for.
HttpResponse StoreUpload(Store& store, const AnalyticsUpload& upload) {
    std::map<std::string, std::int64_t> storedBytes;
    Json invalid = Json::array();
    for (const auto& [number, error] : upload.refusals)
        invalid.push_back({{"error", error}, {"line", number}});
    int valid = 0;
    Database::Transaction transaction = store.Begin();
    for (const AnalyticsEvent& event : upload.events) {
        auto [bytes, isNew] = storedBytes.try_emplace(event.installId, 0);
        if (isNew)
            bytes->second = store.AnalyticsBytesOf(event.installId);
        if (bytes->second + std::ssize(event.line) > MaxInstallationBytes) {
            invalid.push_back({{"error", "The installation has sent all that it may."}, {"line", event.number}});
            continue;
        }
        bytes->second += std::ssize(event.line);
        store.AddAnalyticsEvent(event.sessionId, event.sequence, event.installId, upload.channel, event.line);
        ++valid;
    }
    transaction.Commit();
    return {200, Protocol::Encode({{"valid", valid}, {"invalid", invalid}})};
}

HttpAnswer Analytics(Realm& realm, const HttpRequest& request) {
    auto upload = std::make_shared<std::variant<AnalyticsUpload, HttpResponse>>(ReadUpload(realm.options, request));
    return [&realm, upload]() {
        if (const auto* refused = std::get_if<HttpResponse>(upload.get()))
            return *refused;
        return StoreUpload(realm.store, std::get<AnalyticsUpload>(*upload));
    };
}

} // namespace

HttpAnswer ReadHttp(Realm& realm, HttpRequest request) {
    const std::string_view path = request.path;
    if (request.method == "POST" && path == Protocol::AnalyticsPath)
        return Analytics(realm, request);
    return [&realm, request = std::move(request)] {
        const std::string_view path = request.path;
        if (request.method == "GET" && path == Protocol::RemoteConfigPath)
            return HttpResponse{200, Protocol::Encode(realm.store.Settings().remoteConfig)};
        if (request.method == "GET" && path.starts_with(DownloadPath))
            return Download(realm, path.substr(DownloadPath.size()));
        if (request.method == "POST" && path.starts_with(UploadPath))
            return Upload(realm, request, path.substr(UploadPath.size()));
        if (request.method == "GET" && path == PromoPath)
            return Promotion(realm.options, request);
        if (request.method == "GET" && path.starts_with(PromoVideoPath))
            return PromoVideo(realm.options, path.substr(PromoVideoPath.size()));
        if (request.method == "POST" && path == PromoStatPath)
            return PromoStat(realm.store, request);
        return Failure(404, "No such address");
    };
}

} // namespace Stonefray::Server
