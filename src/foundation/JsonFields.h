#pragma once

// Declares which members of a record JsonSerializer reads and writes.
//
//     struct Reward {
//         std::string name;
//         int amount = 1;
//         JSON_FIELDS(name, amount);
//     };

#include <string_view>
#include <tuple>

/// For a record whose keys are not its members' names: `keys` lists them in the same order, separated by commas.
#define JSON_FIELDS_AS(keys, ...)                                                                                      \
    auto JsonFields() {                                                                                                \
        return std::tie(__VA_ARGS__);                                                                                  \
    }                                                                                                                  \
    auto JsonFields() const {                                                                                          \
        return std::tie(__VA_ARGS__);                                                                                  \
    }                                                                                                                  \
    static constexpr std::string_view JsonKeys = keys

#define JSON_FIELDS(...) JSON_FIELDS_AS(#__VA_ARGS__, __VA_ARGS__)
