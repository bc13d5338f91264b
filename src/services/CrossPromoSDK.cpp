/*
 * Asks the cross-promotion service for a promotion and reports run, show and click events to it
 * over HTTP. The first accepted request fixes the app id, platform, language and user id, and
 * sends the run event; later addresses are built from those kept values. Transfers wait in two
 * lists that Update polls: a promotion request ends in its completion, while a statistic is
 * dropped once done, whatever its outcome. Nothing completes without Update, except a request
 * refused at once for bad parameters.
 */
#include "services/CrossPromoSDK.h"

#include "engine/core/JsonLimits.h"
#include "engine/core/Log.h"
#include "platform/ServerAddress.h"

#include <cstdlib>
#include <fmt/format.h>

namespace Stonefray::CrossPromo {
namespace {

constexpr JsonLimits AnswerLimits{.bytes = 16 << 10, .depth = 4, .keys = 64, .values = 256};

// A missing or null key leaves the value as it was and still counts as success; only a present
// value of another type, such as a number, fails.
bool ReadText(const Json& record, std::string_view key, std::string& value) {
    const auto found = record.find(key);
    if (found == record.end() || found->is_null())
        return true;
    if (!found->is_string())
        return false;
    value = found->get<std::string>();
    return true;
}

// Starts with an ampersand, so it can only follow a first parameter. The name goes in as written,
// and only the value is escaped.
std::string Query(std::string_view name, std::string_view value) {
    return fmt::format("&{}={}", name, WebRequest::Escape(value));
}

} // namespace

// Malformed JSON, a non-object or a wrongly typed key gives none. A body of {} is accepted and
// keeps success false, which Update then reports as EmptyResponse rather than DataFormat.
std::optional<PromoData> PromoData::Read(std::string_view body) {
    Json record;
    try {
        record = ReadJson(body, AnswerLimits);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    if (!record.is_object())
        return std::nullopt;
    PromoData data;
    if (const auto success = record.find("success"); success != record.end()) {
        if (!success->is_boolean())
            return std::nullopt;
        data.success = success->get<bool>();
    }
    if (!ReadText(record, "video", data.video) || !ReadText(record, "promo", data.promo) ||
        !ReadText(record, "campaignId", data.campaignId) || !ReadText(record, "videoId", data.videoId))
        return std::nullopt;
    return data;
}

std::string_view CrossPromoSDK::PlatformName(Platform platform) {
    switch (platform) {
    case Platform::Android: return "Android";
    case Platform::IPhonePlayer: return "iOS";
    case Platform::WindowsPlayer:
    case Platform::WindowsEditor: return "Dev";
    default: return "";
    }
}

CrossPromoSDK::Platform CrossPromoSDK::RunningPlatform() {
    return Platform::LinuxPlayer;
}

std::string CrossPromoSDK::PromoUrl(std::string_view apiUrl, std::string_view platform, std::string_view language,
                                    std::string_view appId) {
    return fmt::format("{}/v1/getPromo?platform={}{}{}", apiUrl, WebRequest::Escape(platform),
                       Query("language", language), Query("appId", appId));
}

std::string CrossPromoSDK::StatUrl(std::string_view apiUrl, std::string_view platform, std::string_view eventType,
                                   std::string_view appId, const PromoData& data, std::string_view userId) {
    std::string url = fmt::format("{}/v1/statEvent?platform={}{}{}{}{}", apiUrl, WebRequest::Escape(platform),
                                  Query("eventType", eventType), Query("appId", appId),
                                  Query("campaignId", data.campaignId), Query("videoId", data.videoId));
    // Without a user id the parameter is left out altogether, not sent empty.
    if (!userId.empty())
        url += Query("userId", userId);
    return url;
}

std::string CrossPromoSDK::RunUrl(std::string_view apiUrl, std::string_view platform, std::string_view appId,
                                  std::string_view userId) {
    std::string url = fmt::format("{}/v1/statEvent?platform={}&eventType=run{}", apiUrl, WebRequest::Escape(platform),
                                  Query("appId", appId));
    if (!userId.empty())
        url += Query("userId", userId);
    return url;
}

// With "{server}/promo" the eight characters of the prefix give way to the server's address and
// "/promo" stays. It is worked out again on each call, so a changed server takes effect at the
// next request. Empty means that no server is known yet.
std::string CrossPromoSDK::ApiUrl() const {
    if (!apiUrl.starts_with(OwnServer))
        return apiUrl;
    const std::optional<ServerAddress>& server = ServerAddress::Current();
    return server ? server->HttpUrl() + apiUrl.substr(OwnServer.size()) : "";
}

std::string CrossPromoSDK::GetLanguage() const {
    // The culture's language, as in "en_GB.UTF-8".
    const char* locale = std::getenv("LC_ALL");
    if (!locale || !*locale)
        locale = std::getenv("LANG");
    const std::string_view text = locale ? locale : "";
    // Takes two letters not followed by a third: "en_GB.UTF-8" gives "en", while "C", "C.UTF-8"
    // and "POSIX" give none.
    if (text.size() < 2 || !std::isalpha(static_cast<unsigned char>(text[0])) ||
        !std::isalpha(static_cast<unsigned char>(text[1])) || (text.size() > 2 && std::isalpha(text[2]))) {
        Log::Info("Can't get language");
        return "";
    }
    return {static_cast<char>(std::tolower(text[0])), static_cast<char>(std::tolower(text[1]))};
}

// The first entry for the running platform wins, even if its id is empty; RequestPromoData refuses
// that case.
std::string CrossPromoSDK::GetAppID() const {
    const auto own = std::ranges::find(appIds, RunningPlatform(), &PlatfromAppId::platform);
    return own == appIds.end() ? std::string(OwnIdentifier) : own->appId;
}

// A refusal calls the completion before this returns, so a caller must be ready for that.
// Identification is left undone after a refusal and is tried again by the next request.
void CrossPromoSDK::RequestPromoData(Completion completion) {
    const std::string base = ApiUrl();
    if (base.empty()) {
        completion(nullptr, PromoError::BadParams);
        return;
    }
    if (!m_initComplete) {
        const std::string id = GetAppID();
        if (id.empty()) {
            completion(nullptr, PromoError::BadParams);
            return;
        }
        Identify();
    }
    // The list keeps this reference valid, and Ask fills in the transfer straight away because
    // Update reads it unchecked.
    Request& request = m_requests.emplace_back(Request{std::move(completion)});
    Ask(request);
}

// The fields must be set before the run event is sent, since its address is built from them.
void CrossPromoSDK::Identify() {
    appId = GetAppID();
    platform = GetPlatform();
    language = GetLanguage();
    // A desktop has neither a location service nor an advertising id, which answers at once with none.
    userId.clear();
    SendRunEvenet();
    m_initComplete = true;
}

void CrossPromoSDK::Ask(Request& request) {
    const std::string url = PromoUrl(ApiUrl(), platform, language, appId);
    Log::Info("SendApiRequest, url: {}", url);
    request.transfer = WebRequest::Get(url);
}

void CrossPromoSDK::Update() {
    // Finished statistics go without a look at their errors, so a failed one is not sent again.
    std::erase_if(m_stats, [](const WebRequest& stat) { return stat.IsDone(); });
    for (auto request = m_requests.begin(); request != m_requests.end();) {
        if (!request->transfer->IsDone()) {
            ++request;
            continue;
        }
        // Taken out first: the completion may ask again.
        Request done = std::move(*request);
        // Erasing gives the next position before the completion runs. A request that the
        // completion appends does not disturb it, as list positions survive insertion.
        request = m_requests.erase(request);
        if (!done.transfer->Error().empty()) {
            done.completion(nullptr, PromoError::Network);
            continue;
        }
        // The completion gets a pointer to this local, so it must copy whatever it wants to keep.
        const std::optional<PromoData> data = PromoData::Read(done.transfer->Body());
        if (!data)
            done.completion(nullptr, PromoError::DataFormat);
        else if (!data->success)
            done.completion(nullptr, PromoError::EmptyResponse);
        else
            done.completion(&*data, std::nullopt);
    }
}

// Uses the ids kept by Identify, so it belongs after the first accepted request.
void CrossPromoSDK::SendStatEvent(const PromoData& data, std::string_view type) {
    Post(StatUrl(ApiUrl(), platform, type, appId, data, userId));
}

void CrossPromoSDK::SendRunEvenet() {
    Post(RunUrl(ApiUrl(), platform, appId, userId));
}

// With no server known the address begins with its path, as in "/v1/statEvent", and the event is
// dropped instead of queued.
void CrossPromoSDK::Post(std::string url) {
    if (url.starts_with("/"))
        return;
    m_stats.push_back(WebRequest::Post(std::move(url), "", "application/x-www-form-urlencoded"));
}

} // namespace Stonefray::CrossPromo
