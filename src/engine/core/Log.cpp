#include "engine/core/Log.h"
#include "engine/core/LogStackTrace.h"
#include "engine/core/LogThreadLevel.h"

#include <boost/stacktrace.hpp>

#include <atomic>
#include <cstdio>
#include <mutex>
#include <thread>
#include <utility>

namespace Stonefray::Log {
namespace {

const std::thread::id s_MainThread = std::this_thread::get_id();
std::atomic<LogType> s_ConsoleLevel = LogType::Warning;
thread_local LogType t_ConsoleLevel = LogType::Info;
std::mutex s_QueueMutex;
struct Queued {
    LogType type;
    std::string message, stackTrace;
};
/// What threads without an engine wrote, for the next engine that delivers it.
std::vector<Queued> s_Queue;
/// The main thread raises its hook from the start; another thread once it runs an engine.
thread_local bool t_RaisesHook = std::this_thread::get_id() == s_MainThread;
thread_local bool s_InHook = false;
const std::string NoStackTrace;
thread_local const std::string* t_StackTrace = &NoStackTrace;

/// Only for what the hook reports: a walk of the stack costs too much for every message.
std::string CaptureStackTrace(LogType type) {
    constexpr std::size_t SkippedFrames = 2, MostFrames = 32;
    if (type < LogType::Error)
        return {};
    return boost::stacktrace::to_string(boost::stacktrace::stacktrace(SkippedFrames, MostFrames));
}

void RaiseHook(LogType type, const std::string& message, const std::string& stackTrace) {
    if (std::exchange(s_InHook, true))
        return;
    t_StackTrace = &stackTrace;
    Guarded([&] { OnMessage(type, message); });
    t_StackTrace = &NoStackTrace;
    s_InHook = false;
}

} // namespace

thread_local Event<LogType, const std::string&> OnMessage;

void Write(LogType type, std::string message) {
    if (type >= s_ConsoleLevel && type >= t_ConsoleLevel) {
        constexpr std::array prefixes{"", "warning: ", "error: ", "assertion: ", "exception: "};
        std::fprintf(stderr, "%s%s\n", prefixes[static_cast<size_t>(type)], message.c_str());
    }
    std::string stackTrace = CaptureStackTrace(type);
    if (t_RaisesHook) {
        RaiseHook(type, message, stackTrace);
    } else {
        const std::scoped_lock lock(s_QueueMutex);
        s_Queue.push_back({type, std::move(message), std::move(stackTrace)});
    }
}

void RaiseHookOnThisThread() {
    t_RaisesHook = true;
}

void SetConsoleLevel(LogType level) {
    s_ConsoleLevel = level;
}

void SetConsoleLevelOnThisThread(LogType level) {
    t_ConsoleLevel = level;
}

void DeliverQueued() {
    std::unique_lock lock(s_QueueMutex);
    const auto queued = std::exchange(s_Queue, {});
    lock.unlock();
    for (const Queued& each : queued)
        RaiseHook(each.type, each.message, each.stackTrace);
}

const std::string& StackTrace() {
    return *t_StackTrace;
}

} // namespace Stonefray::Log
