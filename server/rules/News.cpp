/*
 * Selects, encodes and marks news articles for one player's reply. The store holds articles as
 * plain JSON; AddSections filters a copy of that list and encodes the text only on the way out.
 * Checked completes an article but saves nothing, while OfferShipped saves shipped articles
 * without passing them through Checked. The readers therefore settle missing fields themselves: no
 * end counts as ended, and no draft flag counts as a draft.
 */
#include "server/rules/News.h"

#include "engine/core/DateTime.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "server/rules/Request.h"
#include "server/rules/Rules.h"
#include "server/storage/Account.h"

#include <fmt/format.h>

namespace Stonefray::Server::News {
namespace {

constexpr std::int64_t DefaultShowSeconds = 30 * 24 * 3600;
constexpr size_t MaxTextBytes = 4 << 10;

// A missing or unreadable end counts as ended, so such an article is sent to nobody. The
// comparison is strict: in the very second of its end an article still shows.
bool HasEnded(const Json& article, std::int64_t now) {
    const std::optional<DateTime> end = DateTime::Parse(article.value("end", ""));
    return !end || *end < DateTime::FromUnixSeconds(now);
}

// Takes the article by value, so the encoding touches only this copy. Encoding a text twice would
// turn its "%20" into "%2520".
Json AsSent(Json article) {
    for (const char* field : EncodedFields)
        if (article.contains(field))
            article[field] = UrlEncode(article[field].get<std::string>());
    return article;
}

bool IsWebAddress(const std::string& url) {
    return url.starts_with("https://") || url.starts_with("http://");
}

} // namespace

std::string IsoTime(std::int64_t unixSeconds) {
    return DateTime::FromUnixSeconds(unixSeconds).ToString("yyyy-MM-dd'T'HH:mm:ss'Z'");
}

// Works byte by byte, so a UTF-8 character of several bytes becomes several codes: "é" gives
// "%C3%A9", and a space gives "%20". The cast to unsigned char matters, since std::isalnum is
// undefined for negative values.
std::string UrlEncode(std::string_view text) {
    std::string coded;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '_' || c == '.' || c == '~')
            coded += c;
        else
            coded += fmt::format("%{:02X}", byte);
    }
    return coded;
}

void AddSections(Realm& realm, const Account& account, Json& scriptData) {
    Json list = Json::array();
    for (Json& article : realm.store.NewsArticles())
        if (!HasEnded(article, realm.store.Now()) && (account.developer || !article.value("draft", true)))
            list.push_back(AsSent(std::move(article)));
    // Marks are sent for every article the player has marked, even one that the list above leaves
    // out. JSON keys are strings, hence std::to_string, and the flags travel as 0 or 1.
    Json state = Json::object();
    for (const auto& [id, read, liked] : realm.store.NewsMarksOf(account.id))
        state[std::to_string(id)] = {{"hasRead", int{read}}, {"hasLiked", int{liked}}};
    scriptData["newsItems"] = {{"list", std::move(list)}};
    scriptData["newsState"] = {{"state", std::move(state)}};
}

Json Checked(const Realm& realm, Json article) {
    Require(article.is_object(), "An article is a JSON object.");
    Require(article.value("subject", "") != "" && article.value("body", "") != "",
            "An article needs a subject and a body.");
    // This pass over the types comes before the pictures, addresses and times below, which read
    // their fields as strings. Keys without a rule of their own must be strings too, of at most
    // 4096 bytes.
    for (const auto& [key, value] : article.items()) {
        if (key == "draft")
            Require(value.is_boolean(), "draft is true or false.");
        else if (key == "id")
            Require(value.is_number_integer(), "id is a number.");
        else
            Require(value.is_string() && value.get<std::string>().size() <= MaxTextBytes, key + " is a short text.");
    }
    for (const char* picture : {"icon", "header"})
        if (article.contains(picture))
            Require(realm.FindDownload(article[picture].get<std::string>()).has_value(),
                    fmt::format("{} is no download: offer the picture first.", picture));
    for (const char* url : {"more_url", "button_url"})
        if (article.contains(url))
            Require(IsWebAddress(article[url]), fmt::format("{} is no http or https address.", url));
    const std::int64_t now = realm.store.Now();
    // Defaults are written first and then parsed like given values, so both fields are present and
    // readable afterwards.
    for (const auto& [field, time] : {std::pair{"start", now}, std::pair{"end", now + DefaultShowSeconds}}) {
        if (!article.contains(field))
            article[field] = IsoTime(time);
        Require(DateTime::Parse(article[field].get<std::string>()).has_value(),
                fmt::format("{} is no time such as 2026-03-07T09:00:00Z.", field));
    }
    if (!article.contains("draft"))
        article["draft"] = false;
    return article;
}

void OfferShipped(Realm& realm, const std::filesystem::path& folder) {
    // With an error code, a folder that cannot be opened gives an empty loop instead of an
    // exception, and a failed copy does not stop the others.
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored))
        if (entry.path().extension() == ".png")
            std::filesystem::copy_file(entry.path(), realm.options.DataDir / "downloads" / entry.path().stem(),
                                       std::filesystem::copy_options::overwrite_existing, ignored);
    const std::optional<std::string> text = Files::Read(folder / "articles.json");
    if (!text)
        return;
    // Parsing without exceptions gives a discarded value for broken JSON. That is no array, so the
    // loop below then runs over nothing.
    const Json articles = Json::parse(*text, nullptr, false);
    const std::vector<Json> known = realm.store.NewsArticles();
    for (const Json& article : articles.is_array() ? articles : Json::array()) {
        // Matching goes by id alone, so a stored article keeps its stored content even when the
        // shipped one differs.
        const bool isKnown = std::ranges::any_of(known, [&](const Json& old) { return old["id"] == article["id"]; });
        if (!isKnown)
            realm.store.SaveNews(article);
    }
}

} // namespace Stonefray::Server::News

namespace Stonefray::Server {

void Rules::GetNews(Request& request) {
    News::AddSections(request.realm, request.account, request.scriptData);
}

void Rules::UpdateNewsState(Request& request) {
    const int id = request.Int("Id", 1);
    const std::vector<Json> articles = request.realm.store.NewsArticles();
    Require(std::ranges::any_of(articles, [&](const Json& article) { return article["id"] == id; }),
            "There is no such article.");
    request.realm.store.MarkNews(request.account.id, id, request.Int("HasRead", 0, 1) != 0,
                                 request.Int("HasLiked", 0, 1) != 0);
    News::AddSections(request.realm, request.account, request.scriptData);
    // AddSections writes both sections, but a mark changes only the state, so the article list is
    // dropped from this reply.
    request.scriptData.erase("newsItems");
}

} // namespace Stonefray::Server
