#pragma once

#include "services/analytics/library/Record.h"

namespace Stonefray::Quillmark::Analytics::Validator {

/// None if every field keeps its rules. Otherwise the first broken rule, preceded by the way to it:
/// "Validation failed! Member cards is invalid! Index 3 is invalid! Member level is invalid! Integer value..."
std::optional<std::string> Execute(const Record& evt);

} // namespace Stonefray::Quillmark::Analytics::Validator
