#pragma once

#include "engine/core/Describe.h"

#include <string>

namespace Stonefray {

/// How an asynchronous operation failed: one of its own codes, and a message for the log.
template <class TCode>
struct Error {
    TCode Code{};
    std::string Message;

    /// "NoConnection : timed out"
    std::string ToString() const {
        if constexpr (DescribedEnum<TCode>)
            return std::string(EnumName(Code)) + " : " + Message;
        else
            return std::to_string(static_cast<int>(Code)) + " : " + Message;
    }
};

} // namespace Stonefray
