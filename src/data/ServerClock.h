#pragma once

#include "engine/core/DateTime.h"

/// The server's time: the device's clock, corrected by the difference that the last reply showed.
namespace Stonefray::ServerClock {

/// Server minus device.
std::int64_t OffsetSeconds();
void SetOffsetSeconds(std::int64_t seconds);

/// In whole seconds.
DateTime ServerUTCDateTime();
/// Counted from the year 1.
std::int64_t ServerUTCSeconds();
/// Counted from 1970.
std::int64_t ServerUTCSecondsUnixTime();

} // namespace Stonefray::ServerClock
