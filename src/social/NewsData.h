/*
 * Holds a news article and, apart from it, what the player has done with it; the two are matched
 * by m_Id.
 */
#pragma once

#include "engine/core/Json.h"
#include "foundation/JsonFields.h"

#include <string>

namespace Stonefray {

// A new item counts as a draft until its data has been read.
struct NewsItemData {
    int m_Id = 0;
    /// Drafts are for developers' eyes only.
    bool m_Draft = true;
    std::string m_StartTime, m_EndTime;
    std::string m_IconShortCode, m_HeaderImageShortCode;
    std::string m_Subject, m_Body, m_Category;
    std::string m_MoreURL;
    std::string m_DetailsButtonLabel, m_DetailsButtonUrl;
    // Names and members are paired by position, twelve of each, so a new field must go into the
    // same place in both lists.
    JSON_FIELDS_AS("id, draft, start, end, icon, header, subject, body, category, more_url, button_label, button_url",
                   m_Id, m_Draft, m_StartTime, m_EndTime, m_IconShortCode, m_HeaderImageShortCode, m_Subject, m_Body,
                   m_Category, m_MoreURL, m_DetailsButtonLabel, m_DetailsButtonUrl);

    void LoadFromGameSparks(const Json& data);
};

/// What the player has done with one article.
struct NewsStateData {
    int m_Id = 0;
    bool m_HasRead = false;
    bool m_HasLiked = false;

    void LoadFromGameSparks(int id, const Json& data);
};

} // namespace Stonefray
