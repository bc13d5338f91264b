#pragma once

namespace Stonefray {

/// Where a chest slot of the profile stands. Apart from the profile, so that a tutorial's condition on a slot can
/// name it without the whole profile.
enum class ChestSlotState { Empty, Locked, Unlocking, ReadyToOpen };

} // namespace Stonefray
