/*
 * Writes a JSON value on one line, without indentation.
 */
#include "support/JsonPrinting.h"

#include <ostream>

namespace nlohmann {

void PrintTo(const ordered_json& value, std::ostream* out) {
    *out << value.dump();
}

} // namespace nlohmann
