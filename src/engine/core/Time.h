#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

/// The engine's clocks, in seconds. They move only when the engine steps, so a test decides what time it is.
namespace Stonefray::Time {

constexpr float FixedDelta = 0.02f;
/// A longer frame counts as this long, so that a stall does not become a burst of fixed steps.
constexpr float MaxDelta = 1.0f / 3;

/// Game time since the start.
float Now();
/// The game time that this frame covers; FixedDelta during a fixed step.
float Delta();
/// How far game time is past the last fixed step.
float SinceFixedStep();
int FrameCount();

/// How fast game time runs.
float Scale();
void SetScale(float scale);
float UnscaledDelta();
/// Time since the start, whatever the scale, stalls and pauses included.
double Realtime();

/// The date and time in UTC. Any thread may ask.
std::chrono::system_clock::time_point WallClock();
/// Sets the date, which from then on advances with the frames. None returns to the system's clock.
void SetWallClock(std::optional<std::chrono::system_clock::time_point> now);

/// For the engine's main loop.
namespace Loop {
void Reset();
void BeginFrame(float elapsed);
/// Enters the next fixed step; false, and back in the frame, when none is due.
bool NextFixedStep();
} // namespace Loop

} // namespace Stonefray::Time
