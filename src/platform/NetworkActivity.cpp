/*
 * Counts, over the whole process, the NetworkActivity objects that are now waiting; the count is
 * atomic because a WebRequest ends its wait on a worker thread.
 */
#include "platform/NetworkActivity.h"

#include <atomic>
#include <utility>

namespace Stonefray {
namespace {

std::atomic<int> s_Waits = 0;

} // namespace

bool NetworkActivity::Any() {
    return s_Waits > 0;
}

void NetworkActivity::Set(bool waiting) {
    // Only a change counts, so calling Set(true) twice adds 1 once.
    if (std::exchange(m_Waiting, waiting) != waiting)
        s_Waits += waiting ? 1 : -1;
}

} // namespace Stonefray
