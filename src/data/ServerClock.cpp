/*
 * Keeps one offset in seconds and adds it to the device's UTC clock at each reading, so a new
 * offset applies from the next call. Until one is set it is 0, and both clocks agree.
 */
#include "data/ServerClock.h"

#include "engine/core/EngineLocal.h"

namespace Stonefray::ServerClock {

namespace {
struct Offset {
    std::int64_t seconds = 0;
};
} // namespace

std::int64_t OffsetSeconds() {
    return EngineLocal<Offset>().seconds;
}

void SetOffsetSeconds(std::int64_t seconds) {
    EngineLocal<Offset>().seconds = seconds;
}

DateTime ServerUTCDateTime() {
    return DateTime::FromUnixSeconds(ServerUTCSecondsUnixTime());
}

std::int64_t ServerUTCSeconds() {
    return ServerUTCDateTime().Ticks() / TimeSpan::TicksPerSecond;
}

std::int64_t ServerUTCSecondsUnixTime() {
    return DateTime::UtcNow().ToUnixSeconds() + OffsetSeconds();
}

} // namespace Stonefray::ServerClock
