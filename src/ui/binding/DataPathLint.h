#pragma once

#include "ui/binding/DataSourceType.h"

namespace Stonefray {

class Component;

/// Follows data paths through the types of the sources, without creating any. Where a template's list lies outside the
/// template, any source that has a value of the name will do.
namespace DataPathLint {

/// Reports a binding's path that leads nowhere. Gives the value only where its type is certain.
const DataSourceType::Value* RequireValue(Lint& lint, const Component& where, std::string_view path);
/// The same for the path of a list, which must lead to an array.
void RequireArray(Lint& lint, const Component& where, std::string_view path);

} // namespace DataPathLint
} // namespace Stonefray
