#pragma once

// How much of one thread's log reaches the console. A program that runs an engine on a worker thread beside its own
// work, as the server's checks of finished matches do, keeps that engine's chatter off the console it shares.

#include "engine/core/Log.h"

namespace Stonefray::Log {

/// What this thread writes stays off the console below this level, whatever the console's own level lets through. The
/// log's hook is told all of it as before.
void SetConsoleLevelOnThisThread(LogType level);

} // namespace Stonefray::Log
