#pragma once

#include "engine/core/Variant.h"
#include "foundation/Utils.h"

namespace Stonefray {

/// How a binding turns its value into what the member takes.
struct ConversionOptions {
    /// For a text: a pattern for Format, in which "{0:T1}" cuts a float to one decimal.
    std::string_view format;
    /// For a truth value made from an integer.
    Utils::Operator comparison = Utils::Operator::NotEqualTo;
    int compareTo = 0;
};

/// Null where there is no rule. Throws FormatError for a text that is not a number, or a pattern that does not fit.
Variant ConvertFromTo(const Variant& from, Variant::Kind to, const ConversionOptions& options = {});

} // namespace Stonefray
