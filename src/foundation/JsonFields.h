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
/// The functions are templates only so that files which never serialise the record do not pay for its tuples.
#define JSON_FIELDS_AS(keys, ...)                                                                                      \
    template <class... None>                                                                                           \
    auto JsonFields(None... none) {                                                                                    \
        return std::tie(__VA_ARGS__, none...);                                                                         \
    }                                                                                                                  \
    template <class... None>                                                                                           \
    auto JsonFields(None... none) const {                                                                              \
        return std::tie(__VA_ARGS__, none...);                                                                         \
    }                                                                                                                  \
    static constexpr std::string_view JsonKeys = keys

#define JSON_FIELDS(...) JSON_FIELDS_AS(#__VA_ARGS__, __VA_ARGS__)
