#pragma once

// An event loop on a thread of its own, for what must keep its pace however long the main loop spends on a request.
// Whatever its actions touch must be theirs alone, or made to be shared between threads.

#include <chrono>
#include <functional>
#include <memory>

namespace Stonefray::Server {

class EventThread {
public:
    EventThread();
    /// Stops the loop, at once, and waits for its thread.
    ~EventThread();
    EventThread(const EventThread&) = delete;
    EventThread& operator=(const EventThread&) = delete;

    // Both are for before Start().
    /// On a schedule of its own: an action that is late does not put the next one off.
    void Every(std::chrono::milliseconds period, std::function<void()> action);
    void WhenReadable(int descriptor, std::function<void()> action);

    void Start();

private:
    class Loop;
    std::unique_ptr<Loop> m_Loop;
};

} // namespace Stonefray::Server
