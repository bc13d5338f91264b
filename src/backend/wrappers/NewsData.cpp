/*
 * Reads news articles and the player's marks from JSON, and fetches the articles' pictures. Coded
 * texts are decoded as an article is loaded. A picture's short code doubles as its file name in a
 * cache folder: a picture already there is handed over at once, otherwise the backend is asked for
 * its address and the file is downloaded before the caller hears of it.
 */
#include "backend/wrappers/NewsData.h"

#include "backend/core/Backend.h"
#include "backend/core/BackendData.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "foundation/StringUtils.h"
#include "services/FileDownloader.h"

namespace Stonefray {

namespace {

// Undoes URL coding: "Win+50%25" becomes "Win 50%". A % without two characters after it, or with
// two that do not parse as hex, is kept as it stands. Bytes are appended raw, so a UTF-8 letter
// coded as "%C3%A9" comes out whole.
std::string UrlDecode(std::string_view coded) {
    std::string text;
    for (size_t i = 0; i < coded.size(); ++i) {
        const auto byte =
            coded[i] == '%' && i + 2 < coded.size() ? Text::ParseHex(coded.substr(i + 1, 2)) : std::nullopt;
        if (byte) {
            text += static_cast<char>(*byte);
            // Skips the two digits; the loop's own step passes the % sign.
            i += 2;
        } else {
            text += coded[i] == '+' ? ' ' : coded[i];
        }
    }
    return text;
}

// Letters, digits, underscore, hyphen and dot only, up to 128 characters. No slash gets through,
// and the ban on a leading dot rules out "..". The character is taken as unsigned because
// std::isalnum is undefined for negative values.
bool IsPlainFileName(std::string_view name) {
    const auto isPlain = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-' || c == '.'; };
    return !name.empty() && name.size() <= 128 && name.front() != '.' && std::ranges::all_of(name, isPlain);
}

/// A cached picture is never fetched again.
void DownloadImage(const std::string& shortCode, Callback<const std::filesystem::path&> onComplete) {
    const std::optional<std::filesystem::path> file = NewsItemData::GetFilenameForShortCode(shortCode);
    if (!file)
        return;
    // With an error code the check does not throw; a file that cannot be examined counts as not
    // cached.
    std::error_code ignored;
    if (std::filesystem::is_regular_file(*file, ignored))
        return onComplete(*file);
    Backend::Instance().GetDownloadableRequest(
        shortCode, Callback<const std::optional<std::string>&>::Unowned([=](const std::optional<std::string>& url) {
            // Looked up only when the address has arrived, and there may be none by then.
            FileDownloader* downloader = FileDownloader::Instance();
            if (!url || !downloader)
                return;
            downloader->DownloadFile(*url, *file, false,
                                     FileDownloader::DownloadFileCallback::Unowned(
                                         [=](const std::filesystem::path& path, const FileDownloader::Result& result) {
                                             // A result is set only when the download failed.
                                             if (result)
                                                 return Log::Error("FileDownloader failed: {}", result->Message);
                                             onComplete(path);
                                         }));
        }));
}

} // namespace

void NewsItemData::LoadFromGameSparks(const Json& data) {
    JsonSerializer::Read(data, *this);
    for (std::string* text : {&m_Subject, &m_Body, &m_Category, &m_MoreURL, &m_DetailsButtonUrl})
        *text = UrlDecode(*text);
}

std::string NewsItemData::GetAgeText() const {
    const std::optional<DateTime> start = StartTime();
    return start ? StringUtils::GetAgeText(*start) : "";
}

// Without a callback nothing is downloaded, so this cannot be used to fill the cache ahead of
// time.
void NewsItemData::GetIconImageFilePath(Callback<const std::filesystem::path&> onComplete) const {
    if (onComplete)
        DownloadImage(m_IconShortCode, std::move(onComplete));
}

void NewsItemData::GetHeaderImageFilePath(Callback<const std::filesystem::path&> onComplete) const {
    if (onComplete)
        DownloadImage(m_HeaderImageShortCode, std::move(onComplete));
}

std::optional<std::filesystem::path> NewsItemData::GetFilenameForShortCode(std::string_view shortCode) {
    if (!IsPlainFileName(shortCode))
        return std::nullopt;
    return DataFolders::Temporary() / "news" / shortCode;
}

void NewsStateData::LoadFromGameSparks(int id, const Json& data) {
    m_Id = id;
    m_HasRead = BackendData::ValueAt<int>(data, "hasRead") != 0;
    m_HasLiked = BackendData::ValueAt<int>(data, "hasLiked") != 0;
}

} // namespace Stonefray
