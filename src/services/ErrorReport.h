#pragma once

namespace Stonefray {

/// After a failed assertion, offers the player to quit or to tell the support desk; the popup comes back after a
/// report, since the game cannot go on.
void OfferErrorReport();

} // namespace Stonefray
