#include "engine/core/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <thread>
#include <utility>

namespace Stonefray::Log {
namespace {

const std::thread::id s_MainThread = std::this_thread::get_id();
std::atomic<LogType> s_ConsoleLevel = LogType::Warning;
std::mutex s_QueueMutex;
/// What threads without an engine wrote, for the next engine that delivers it.
std::vector<std::pair<LogType, std::string>> s_Queue;
/// The main thread raises its hook from the start; another thread once it runs an engine.
thread_local bool t_RaisesHook = std::this_thread::get_id() == s_MainThread;
thread_local bool s_InHook = false;

void RaiseHook(LogType type, const std::string& message) {
    if (std::exchange(s_InHook, true))
        return;
    Guarded([&] { OnMessage(type, message); });
    s_InHook = false;
}

} // namespace

thread_local Event<LogType, const std::string&> OnMessage;

void Write(LogType type, std::string message) {
    if (type >= s_ConsoleLevel) {
        constexpr std::array prefixes{"", "warning: ", "error: ", "assertion: ", "exception: "};
        std::fprintf(stderr, "%s%s\n", prefixes[static_cast<size_t>(type)], message.c_str());
    }
    if (t_RaisesHook) {
        RaiseHook(type, message);
    } else {
        const std::scoped_lock lock(s_QueueMutex);
        s_Queue.emplace_back(type, std::move(message));
    }
}

void RaiseHookOnThisThread() {
    t_RaisesHook = true;
}

void SetConsoleLevel(LogType level) {
    s_ConsoleLevel = level;
}

void DeliverQueued() {
    std::unique_lock lock(s_QueueMutex);
    const auto queued = std::exchange(s_Queue, {});
    lock.unlock();
    for (const auto& [type, message] : queued)
        RaiseHook(type, message);
}

} // namespace Stonefray::Log
