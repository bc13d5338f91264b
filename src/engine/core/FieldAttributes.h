#pragma once

// What a type says about its settings for the tools that read content, never for the game as it runs: the range that
// a designer may give a number, the setting that titles each entry of a list, the enums whose fields are sets of
// flags, the settings that content writes through a property, and what a phone's build of a plug-in needs. The
// loader and the lint read them where an editor would; a mistake names its file and line.
//
// A type gives them beside its DESCRIBE, in a function that is compiled only where the type is registered, so that
// its header needs nothing of this one:
//
//     static void DescribeAttributes(auto& field) {
//         field("m_volume").range = {0, 1};
//         field("m_BlockDictionary").arrayElementTitle = {"m_BlockName"};
//     }
//
// A flags enum says so once, beside its names, and every field of it carries the flags' attribute:
//
//     constexpr int EnumFlagRows(RequiredWall) { return 3; }

#include "engine/core/Describe.h"

#include <optional>
#include <string>
#include <vector>

namespace Stonefray {

/// The numbers a designer may give a number or a range's two ends, both included.
struct RangedNumberRangeAttribute {
    float min = 0;
    float max = 0;
};

/// The setting of a list's entries that names each of them: every entry gives it, and no two the same.
struct ArrayElementTitleAttribute {
    std::string VarName;
};

/// The field is a set of flags: content gives it a list of these names, laid out in rows of `columnCount`.
struct EnumFlagAttribute {
    std::vector<int> values;
    std::vector<std::string> names;
    int columnCount = 1;

    template <DescribedEnum Enum>
    static EnumFlagAttribute Of(int rowCount) {
        EnumFlagAttribute flags{.columnCount = rowCount};
        for (const auto& entry : EnumEntries(Enum{})) {
            flags.values.push_back(static_cast<int>(entry.value));
            flags.names.emplace_back(entry.name);
        }
        return flags;
    }
};

/// Content writes the field through the property of this name, so that whatever its setter keeps true holds for
/// what content gives too. `dirty` is for a tool that has changed the value and must still pass it on.
struct ExposePropertyAttribute {
    explicit ExposePropertyAttribute(std::string name) : name(std::move(name)) {}

    std::string name;
    bool dirty = false;
};

namespace XcodeUtils {

/// The system frameworks that a type's plug-in needs in a phone's build; a desktop build needs none of them.
class RequiresFrameworksAttribute {
public:
    const std::vector<std::string>& RequiredFrameworks() const { return m_RequiredFrameworks; }
    void SetRequiredFrameworks(std::vector<std::string> frameworks) { m_RequiredFrameworks = std::move(frameworks); }

private:
    std::vector<std::string> m_RequiredFrameworks;
};

} // namespace XcodeUtils

/// All that is said about one field.
struct FieldAttributes {
    std::optional<RangedNumberRangeAttribute> range;
    std::optional<ArrayElementTitleAttribute> arrayElementTitle;
    std::optional<EnumFlagAttribute> enumFlag;
    std::optional<ExposePropertyAttribute> exposeProperty;
};

} // namespace Stonefray
