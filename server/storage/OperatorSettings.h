#pragma once

#include "foundation/JsonSerializer.h"

#include <nlohmann/json.hpp>

namespace Stonefray::Server {

/// What `stonefray-server admin` sets for the whole server.
struct OperatorSettings {
    Json remoteConfig{{"force_preview_build_number", 0}, {"remote_config_test_value", 0},
                      {"maintenance_mode", false},       {"gdpr_popup", false},
                      {"tutorial_track", "default"},     {"churn_predicted", false},
                      {"mine_unlock_level", 2},          {"forge_unlock_level", 3},
                      {"shop_unlock_level", 0},          {"social_unlock_level", 0},
                      {"soft_ai_cutoff", 1050}};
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
