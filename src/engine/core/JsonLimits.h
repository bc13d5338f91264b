#pragma once

#include "engine/core/Json.h"

#include <cstddef>
#include <stdexcept>
#include <string_view>

namespace Stonefray {

/// Bounds on JSON that comes from outside the program: a server, a file in the data folder that anything may have
/// written. Without them a value nested deep enough overflows the stack of whatever walks it (printing, copying,
/// comparing), and an object with enough keys takes minutes to read, since keys keep their order and each new one is
/// looked up among those before it.
struct JsonLimits {
    std::size_t bytes = 16 << 20;
    /// Containers within containers; a plain value at the top is at depth 0.
    int depth = 64;
    /// The keys of all the objects together. Reading them all in one object takes a fifth of a second; the largest of
    /// the game's tables has a twentieth of them.
    std::size_t keys = 10'000;
    /// Every value, containers included.
    std::size_t values = 1'000'000;
};

/// Why a text was not read: it is not one JSON value, or it goes beyond a limit. The message says which.
class JsonRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads one JSON value, after which there may be nothing but white space. It stops at the first breach of a limit,
/// having spent no more than that much. Throws JsonRefused.
Json ReadJson(std::string_view text, const JsonLimits& limits = {});

} // namespace Stonefray
