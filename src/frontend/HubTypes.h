#pragma once

namespace Stonefray {

/// The main screen, the deck and its cards, the profile's views and the settings.
void RegisterHubTypes();

} // namespace Stonefray
