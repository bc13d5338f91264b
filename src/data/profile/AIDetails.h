#pragma once

#include <string>

namespace Stonefray {

/// The computer opponent that matchmaking offers when it finds nobody.
struct AIDetails {
    std::string name;
    int persona_id = 0;
    int skill = 0;
    int avatar_id = 0;
};

} // namespace Stonefray
