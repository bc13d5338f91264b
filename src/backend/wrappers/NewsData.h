#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/Json.h"
#include "foundation/JsonFields.h"

#include <filesystem>
#include <string>

namespace Stonefray {

struct NewsItemData {
    int m_Id = 0;
    /// Drafts are for developers' eyes only.
    bool m_Draft = true;
    std::string m_StartTime, m_EndTime;
    std::string m_IconShortCode, m_HeaderImageShortCode;
    std::string m_Subject, m_Body, m_Category;
    std::string m_MoreURL;
    std::string m_DetailsButtonLabel, m_DetailsButtonUrl;
    JSON_FIELDS_AS("id, draft, start, end, icon, header, subject, body, category, more_url, button_label, button_url",
                   m_Id, m_Draft, m_StartTime, m_EndTime, m_IconShortCode, m_HeaderImageShortCode, m_Subject, m_Body,
                   m_Category, m_MoreURL, m_DetailsButtonLabel, m_DetailsButtonUrl);

    /// Set from the player's marks; false until a mark says read.
    bool IsRead = false;

    void LoadFromGameSparks(const Json& data);

    std::string GetIdentifier() const { return std::to_string(m_Id); }
    const std::string& GetTitle() const { return m_Subject; }
    const std::string& GetBody() const { return m_Body; }
    const std::string& GetCategory() const { return m_Category; }
    /// Dates are ISO 8601, in UTC unless they name a zone. None for a text that is not one.
    std::optional<DateTime> StartTime() const { return DateTime::Parse(m_StartTime); }
    std::optional<DateTime> EndTime() const { return DateTime::Parse(m_EndTime); }
    /// "Yesterday" and the like; empty if the start is no date.
    std::string GetAgeText() const;

    /// Call back with the picture's file once it is on the device, and not if it cannot be fetched.
    void GetIconImageFilePath(Callback<const std::filesystem::path&> onComplete) const;
    void GetHeaderImageFilePath(Callback<const std::filesystem::path&> onComplete) const;

    /// Where a downloaded picture is kept. None unless the short code is a plain file name, since it comes from the
    /// server and must not reach outside the cache.
    static std::optional<std::filesystem::path> GetFilenameForShortCode(std::string_view shortCode);
};

/// What the player has done with one article.
struct NewsStateData {
    int m_Id = 0;
    bool m_HasRead = false;
    bool m_HasLiked = false;

    void LoadFromGameSparks(int id, const Json& data);
};

} // namespace Stonefray
