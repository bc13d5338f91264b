#pragma once

// What a new account wears and is called, and the profile's flags that the code names.

namespace Stonefray::Constants {

constexpr int DefaultAvatarId = 2117;
constexpr int DefaultAvatarBorderId = 2146;
constexpr int DefaultBannerId = 2174;
constexpr int DovetuskTrainerTitleId = 2136;
constexpr char DefaultDisplayName[] = "Warrior";
constexpr char Tutorial_ForcedGamesComplete[] = "force_tutorial_game_complete";

} // namespace Stonefray::Constants
