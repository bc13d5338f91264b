#pragma once

#include "foundation/JsonSerializer.h"

#include <nlohmann/json.hpp>

namespace Stonefray::Server {

/// The promotions of our other games that the game's screens may show, with the tag that the pages' addresses carry.
inline Json CrossPromoConfig(std::string_view utmSource) {
    return {{"ad_spaces",
             {{"main_screen",
               {{"space_id", "main_screen"},
                {"utm_source", utmSource},
                {"loops_per_ad", 2},
                {"target_ads", {{{"ad_id", "deep-quarry-dig"}, {"weight", 1}}}}}}}},
            {"ads",
             {{"deep-quarry-dig",
               {{"ad_id", "deep-quarry-dig"},
                {"video_url", "deep-quarry"},
                {"promo_url", "https://stonefray.example/deep-quarry"},
                {"utm_content", "deep-quarry-launch"}}}}}};
}

/// What `stonefray-server admin` sets for the whole server.
struct OperatorSettings {
    Json remoteConfig{{"force_preview_build_number", 0},
                      {"remote_config_test_value", 0},
                      {"maintenance_mode", false},
                      {"gdpr_popup", false},
                      {"tutorial_track", "default"},
                      {"churn_predicted", false},
                      {"mine_unlock_level", 2},
                      {"forge_unlock_level", 3},
                      {"shop_unlock_level", 0},
                      {"social_unlock_level", 0},
                      {"soft_ai_cutoff", 1050},
                      {"cross_promo_config", CrossPromoConfig("stonefray")},
                      {"cross_promo_config_test", CrossPromoConfig("stonefray_test")}};
    /// Older games are sent to `storeUrl`.
    std::string minimumVersion;
    std::string storeUrl;
    std::int64_t clockOffsetSeconds = 0;
    /// The hash of the published config bundle; empty for the one that was built with the server.
    std::string bundle;
    /// By id, in the form that the game reads.
    Json popups = Json::object();

    /// The two letters of the country that the leaderboards give every entry.
    std::string leaderboardCountry = "GB";

    JSON_FIELDS(remoteConfig, minimumVersion, storeUrl, clockOffsetSeconds, bundle, popups, leaderboardCountry);
};

} // namespace Stonefray::Server
