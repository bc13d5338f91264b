#pragma once

// What simulated code tells its looks and cues while a frame is being simulated is held until the frame is over, so
// that no code of the view runs inside one. A fault in a frame ends the match, and a look or a sound must not be able
// to do that; nor must an exception of the frame leave half of what it had to show shown.

#include "battle/sim/look/Cue.h"
#include "battle/sim/look/Look.h"

namespace Stonefray::LookQueue {

namespace Detail {
struct Queue;
/// This thread's queue while it holds, else none. Every look and cue of a frame asks, so it takes the quickest way
/// to a thread's own data, as the object table does.
extern constinit thread_local Queue* g_Holding [[gnu::tls_model("local-exec")]];
} // namespace Detail

/// From here until Deliver, what is told to looks and cues is held.
void Hold();
/// Ends the holding, and gives what was held in the order in which it was told to those of its looks that are still
/// there, and its cues. A look or a cue that throws is logged, and the rest go on.
void Deliver();
/// Ends the holding and forgets what was held, as after a fault in the frame.
void Discard();
inline bool IsHolding() {
    return Detail::g_Holding != nullptr;
}

void Post(const GameObject& subject, const LookEvent& event, Search search);
void Post(Look& look, const LookEvent& event);
/// A handle that stops the cue once it has started, or keeps it from starting.
CueHandle Post(Cue& cue, Vector3 position);

} // namespace Stonefray::LookQueue
