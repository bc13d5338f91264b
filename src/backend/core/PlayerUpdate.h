#pragma once

#include "data/profile/PlayerRewardUpdate.h"

#include <vector>

namespace Stonefray {

class StonefrayUser;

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
