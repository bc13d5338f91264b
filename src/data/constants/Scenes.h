#pragma once

// The scenes that the code loads by name.

namespace Stonefray::Constants {

constexpr char GameplaySceneName[] = "scn_Gameplay";
constexpr char FrontEndSceneName[] = "Frontend/scn_FrontEnd";
constexpr char EditModeServicesTag[] = "EditModeServices";

} // namespace Stonefray::Constants
