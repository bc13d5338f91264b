#pragma once

namespace Stonefray {

/// The mine: its map's view, the avatar, the camera, the displays and the shop.
void RegisterMiningTypes();

} // namespace Stonefray
