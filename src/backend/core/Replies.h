#pragma once

// What the request wrappers in backend/wrappers have in common. Each function there sends one request. Its reply is
// checked, then applied to the profile, and only then is the caller called back, in a later frame. After an error the
// player has been told and the callback is not called, unless the function says otherwise. Any callback may be empty,
// and the profile is updated even if the callback's owner has gone.

#include "data/profile/PlayerRewardUpdate.h"
#include "engine/core/Event.h"
#include "engine/core/Json.h"

namespace Stonefray {

class StonefrayUser;

using RewardCallback = Callback<const PlayerRewardUpdate&>;

/// One reply, while its sections are being applied.
struct PlayerUpdate {
    using InvokeChangedCallback = void (StonefrayUser::*)();

    StonefrayUser& User;
    bool IsLogin = false;
    PlayerRewardUpdate Reward;
    /// The profile's change events, raised in this order after the last section.
    std::vector<InvokeChangedCallback> Callbacks;
};

} // namespace Stonefray
