#pragma once

// What the request wrappers in backend/wrappers have in common. Each function there sends one request. Its reply is
// checked, then applied to the profile, and only then is the caller called back, in a later frame. After an error the
// player has been told and the callback is not called, unless the function says otherwise. Any callback may be empty,
// and the profile is updated even if the callback's owner has gone.

#include "engine/core/Event.h"
#include "engine/core/Json.h"

namespace Stonefray {

class PlayerRewardUpdate;
struct PlayerUpdate;
class StonefrayUser;

using RewardCallback = Callback<const PlayerRewardUpdate&>;

} // namespace Stonefray
