#pragma once

#include "engine/core/Event.h"

#include <fmt/format.h>

#include <exception>
#include <string>

namespace Stonefray {

enum class LogType { Info, Warning, Error, Assert, Exception };

/// The engine's log. Any thread may write to it; the hook is raised on the main thread only.
namespace Log {

/// Raised for every message, except those that its own subscribers write.
extern Event<LogType, const std::string&> OnMessage;

void Write(LogType type, std::string message);
/// Messages less severe than this stay off the console.
void SetConsoleLevel(LogType level);
/// Raises the hook for what other threads wrote. The engine does this every frame.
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
