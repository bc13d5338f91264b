#pragma once

// Where a message of the engine's log was written, for the hook that reports it.

#include <string>

namespace Stonefray::Log {

/// The call stack, one frame a line, where the error, assertion or exception that the hook is being told of was
/// logged. Empty for lesser messages, and outside the hook.
const std::string& StackTrace();

} // namespace Stonefray::Log
