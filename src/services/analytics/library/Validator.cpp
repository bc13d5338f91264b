/*
 * Walks a record depth first and stops at the first broken rule. ValidateObject, ValidateMember
 * and ValidateCollection call each other down through nested records and lists. Each level puts
 * its own name or index before the message from below, so the text is built from the inside out.
 */
#include "services/analytics/library/Validator.h"

#include <fmt/format.h>

namespace Stonefray::Quillmark::Analytics::Validator {

namespace {

using Failure = std::optional<std::string>;

Failure ValidateObject(const Record& record);

Failure ValidateRange(const Value& value, Range range) {
    if (value.IsNull())
        return "Range restriction cannot be applied to null value";
    if (std::holds_alternative<float>(value.Content))
        return "Object is a float but min is an int";
    const int* number = std::get_if<int>(&value.Content);
    if (!number)
        return "Range attribute does not support this type";
    // Both ends are allowed: with Min 1 and Max 10, 10 passes and 11 fails.
    if (*number < range.Min || *number > range.Max)
        return fmt::format("Integer value {} out of range ({},{})", *number, range.Min, range.Max);
    return {};
}

Failure ValidateCollection(const std::vector<Value>& elements) {
    int index = 0;
    for (const Value& element : elements) {
        if (const auto* record = std::get_if<Record>(&element.Content))
            if (const Failure failure = ValidateObject(*record))
                return fmt::format("Index {} is invalid! {}", index, *failure);
        // Null elements do not advance the index: in a list of null, valid, broken, the broken one
        // is reported as Index 1.
        if (!element.IsNull())
            ++index;
    }
    return {};
}

Failure ValidateMember(const Value& value, const Rules& rules) {
    if (rules.IsRequired && value.IsNull())
        return "Required field not set";
    // Bounds settle the matter here. An optional field with bounds still fails on null, and a list
    // with bounds fails as an unsupported type instead of being searched.
    if (rules.Bounds)
        return ValidateRange(value, *rules.Bounds);
    if (const auto* elements = std::get_if<std::vector<Value>>(&value.Content))
        return ValidateCollection(*elements);
    if (const auto* record = std::get_if<Record>(&value.Content))
        return ValidateObject(*record);
    return {};
}

Failure ValidateObject(const Record& record) {
    for (const Field& field : record.Members())
        if (const Failure failure = ValidateMember(field.Data, field.Checks))
            return fmt::format("Member {} is invalid! {}", field.Name, *failure);
    return {};
}

} // namespace

std::optional<std::string> Execute(const Record& evt) {
    if (const Failure failure = ValidateObject(evt))
        return "Validation failed! " + *failure;
    return {};
}

} // namespace Stonefray::Quillmark::Analytics::Validator
