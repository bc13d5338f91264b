#pragma once

// Every test file sees this through the tests' precompiled header.

#include <nlohmann/json.hpp>

#include <iosfwd>

namespace nlohmann {

/// A failed comparison prints a JSON value as its text. Without this the test framework takes the value for a
/// container and instantiates its printer for every kind of element, which costs each file that compares one a second
/// of compiling.
void PrintTo(const ordered_json& value, std::ostream* out);

} // namespace nlohmann
