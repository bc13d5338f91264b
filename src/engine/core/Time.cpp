#include "engine/core/Time.h"

#include <algorithm>
#include <atomic>
#include <optional>

namespace Stonefray::Time {
namespace {

using SystemClock = std::chrono::system_clock;

struct Clocks {
    double now = 0;
    double realtime = 0;
    double sinceFixedStep = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    int frame = 0;
    bool inFixedStep = false;
};

/// The engine's clocks: each thread that runs an engine has its own.
thread_local Clocks s_Clocks;

/// Zero while the system's clock is in use. Each engine's thread has its own. Threads without an engine read the one
/// that an engine set last, which is the engine's own in a process that has one.
thread_local std::optional<SystemClock::rep> t_VirtualWallClock;
std::atomic<SystemClock::rep> s_SharedVirtualWallClock = 0;

void SetVirtualWallClock(SystemClock::rep ticks) {
    t_VirtualWallClock = ticks;
    s_SharedVirtualWallClock = ticks;
}

} // namespace

float Now() {
    return static_cast<float>(s_Clocks.now);
}

float Delta() {
    return s_Clocks.inFixedStep ? FixedDelta : s_Clocks.delta;
}

float SinceFixedStep() {
    return static_cast<float>(s_Clocks.sinceFixedStep);
}

int FrameCount() {
    return s_Clocks.frame;
}

float Scale() {
    return s_Clocks.scale;
}

void SetScale(float scale) {
    s_Clocks.scale = std::max(scale, 0.0f);
}

float UnscaledDelta() {
    return s_Clocks.unscaledDelta;
}

double Realtime() {
    return s_Clocks.realtime;
}

SystemClock::time_point WallClock() {
    const SystemClock::rep ticks = t_VirtualWallClock ? *t_VirtualWallClock : s_SharedVirtualWallClock.load();
    return ticks ? SystemClock::time_point(SystemClock::duration(ticks)) : SystemClock::now();
}

void SetWallClock(std::optional<SystemClock::time_point> now) {
    SetVirtualWallClock(now ? now->time_since_epoch().count() : 0);
}

void Loop::Reset() {
    s_Clocks = {};
    SetVirtualWallClock(0);
}

void Loop::BeginFrame(float elapsed) {
    ++s_Clocks.frame;
    s_Clocks.realtime += elapsed;
    s_Clocks.unscaledDelta = std::min(elapsed, MaxDelta);
    s_Clocks.delta = s_Clocks.unscaledDelta * s_Clocks.scale;
    s_Clocks.now += s_Clocks.delta;
    s_Clocks.sinceFixedStep += s_Clocks.delta;
    if (t_VirtualWallClock && *t_VirtualWallClock)
        SetVirtualWallClock(*t_VirtualWallClock +
                            std::chrono::round<SystemClock::duration>(std::chrono::duration<double>(elapsed)).count());
}

bool Loop::NextFixedStep() {
    s_Clocks.inFixedStep = s_Clocks.sinceFixedStep >= FixedDelta;
    if (s_Clocks.inFixedStep)
        s_Clocks.sinceFixedStep -= FixedDelta;
    return s_Clocks.inFixedStep;
}

} // namespace Stonefray::Time
