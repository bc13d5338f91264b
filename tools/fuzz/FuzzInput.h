#pragma once

// What every fuzz target shares: the input as text, and a fault that the fuzzer reports as a crash.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string_view>

namespace Stonefray::Fuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// A rule of the reader that the input broke: printed, then reported as a crash, with the input saved.
[[noreturn]] inline void Fault(const char* what) {
    std::fprintf(stderr, "fault: %s\n", what);
    std::abort();
}

inline void Require(bool holds, const char* what) {
    if (!holds)
        Fault(what);
}

} // namespace Stonefray::Fuzz
