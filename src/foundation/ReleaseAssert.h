#pragma once

#include "engine/core/Event.h"
#include "engine/core/Format.h"

/// The assertion that stays in release builds. The first failure of a run is logged with its stack and takes the
/// player to the error scene, where a popup offers to quit or to send a report. Later ones are ignored.
///
/// A failed assertion returns: the caller must still cope.
namespace Stonefray::ReleaseAssert {

/// Raised before the error scene loads, so that the loading screen gets out of its way.
extern thread_local Event<> OnFailed;

/// Shows the player what they may do once the error scene is up. This layer knows neither popups nor the support
/// desk, so the game sets it at start-up; until then the error scene alone is shown.
void SetOffer(void (*offer)());

void Assert(bool condition, std::string_view message);

template <class... Args>
void AssertFormat(bool condition, std::string_view message, const Args&... arguments) {
    if (!condition)
        Assert(false, Format(message, arguments...));
}

} // namespace Stonefray::ReleaseAssert
