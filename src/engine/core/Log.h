#pragma once

#include "engine/core/Event.h"

#include <fmt/format.h>

#include <exception>
#include <string>

namespace Stonefray {

enum class LogType { Info, Warning, Error, Assert, Exception };

/// The engine's log. Any thread may write to it; the hook is raised only on a thread that runs an engine, and each such
/// thread has a hook of its own.
namespace Log {

/// Raised for every message, except those that its own subscribers write.
extern thread_local Event<LogType, const std::string&> OnMessage;

void Write(LogType type, std::string message);
/// Messages less severe than this stay off the console.
void SetConsoleLevel(LogType level);
/// An engine calls this on its thread: from then on its messages raise the thread's hook.
void RaiseHookOnThisThread();
/// Raises the hook for what threads without an engine wrote. The engine does this every frame.
void DeliverQueued();

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

} // namespace Log

/// The boundary of a callback: an exception is logged, and the caller goes on. False if there was one.
template <class Function>
bool Guarded(Function&& function) {
    try {
        function();
        return true;
    } catch (const std::exception& exception) {
        Log::Write(LogType::Exception, exception.what());
        return false;
    } catch (...) {
        Log::Write(LogType::Exception, "an exception of an unknown type");
        return false;
    }
}

} // namespace Stonefray
