/*
 * Fills news articles and the player's state for them from backend JSON, undoing the URL coding of
 * an article's texts.
 */
#include "social/NewsData.h"

#include "backend/core/BackendData.h"
#include "engine/core/Text.h"

namespace Stonefray {

namespace {

// "a%20b+c" becomes "a b c". A percent sign without two hex digits after it is kept as it stands.
std::string UrlDecode(std::string_view coded) {
    std::string text;
    for (size_t i = 0; i < coded.size(); ++i) {
        const auto byte =
            coded[i] == '%' && i + 2 < coded.size() ? Text::ParseHex(coded.substr(i + 1, 2)) : std::nullopt;
        if (byte) {
            text += static_cast<char>(*byte);
            i += 2;
        } else {
            text += coded[i] == '+' ? ' ' : coded[i];
        }
    }
    return text;
}

} // namespace

void NewsItemData::LoadFromGameSparks(const Json& data) {
    JsonSerializer::Read(data, *this);
    // Runs once, on freshly read text: "%2541" becomes "%41", which a second pass would turn into
    // "A".
    for (std::string* text : {&m_Subject, &m_Body, &m_Category, &m_MoreURL, &m_DetailsButtonUrl})
        *text = UrlDecode(*text);
}

void NewsStateData::LoadFromGameSparks(int id, const Json& data) {
    m_Id = id;
    m_HasRead = BackendData::ValueAt<int>(data, "hasRead") != 0;
    m_HasLiked = BackendData::ValueAt<int>(data, "hasLiked") != 0;
}

} // namespace Stonefray
