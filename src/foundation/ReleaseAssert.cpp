/*
 * Reacts to the first failed assertion: logs it with a stack trace, raises OnFailed, loads the
 * error scene and, once that has loaded, calls the function given to SetOffer.
 */
#include "foundation/ReleaseAssert.h"

#include "engine/core/EngineLocal.h"
#include "engine/core/Scenes.h"
#include "foundation/LogFile.h"

#include <execinfo.h>

namespace Stonefray::ReleaseAssert {
namespace {

struct AssertState {
    bool shouldAssert = true;
};

/// Addresses, which addr2line turns into files and lines.
std::string StackTrace() {
    std::array<void*, 32> frames{};
    const int count = backtrace(frames.data(), frames.size());
    // backtrace_symbols allocates a single block for all the names, so one free releases them.
    const std::unique_ptr<char*, void (*)(void*)> names(backtrace_symbols(frames.data(), count), std::free);
    std::string trace;
    // The first two frames are normally this function and Assert, which tell the reader nothing.
    for (int i = 2; names && i < count; ++i)
        trace.append("  at ").append(names.get()[i]).append("\n");
    return trace;
}

void (*Offer)() = nullptr;

// Offer is read when the scene is up, so one set during loading still counts.
void ShowOffer() {
    if (Offer)
        Offer();
}

} // namespace

thread_local Event<> OnFailed;

void SetOffer(void (*offer)()) {
    Offer = offer;
}

void Assert(bool condition, std::string_view message) {
    // The exchange is reached only on a failure. It clears the flag before anything else happens,
    // so an assertion that fails during the handling below is ignored.
    if (condition || !std::exchange(EngineLocal<AssertState>().shouldAssert, false))
        return;
    LogFile::MsgFormat("{0}\n{1}", message, StackTrace());
    OnFailed();
    Scenes::LoadAsync("scn_Error")->OnCompleted.Add(ShowOffer);
}

} // namespace Stonefray::ReleaseAssert
