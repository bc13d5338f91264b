/*
 * Keeps a list of release functions per thread and empties it from the back.
 */
#include "engine/core/EngineLocal.h"

#include <vector>

namespace Stonefray::Detail {
namespace {

std::vector<void (*)()>& Releases() {
    static thread_local std::vector<void (*)()> releases;
    return releases;
}

} // namespace

void AtEngineShutdown(void (*release)()) {
    Releases().push_back(release);
}

void ReleaseEngineLocals() {
    while (!Releases().empty()) {
        const auto release = Releases().back();
        // Removed before the call, so that a release may register another, which the loop then
        // runs too.
        Releases().pop_back();
        release();
    }
}

} // namespace Stonefray::Detail
