#pragma once

// What the designers' tables have in common. Every table's Load throws on malformed text and then keeps what
// it held. Rows that cannot be read are logged and left out; Load returns the report for the lint.

#include "foundation/JsonSerializer.h"

namespace Stonefray {

struct FloatRange {
    float min = 0, max = 0;
    JSON_FIELDS(min, max);
};

struct IntRange {
    int min = 0, max = 0;
    JSON_FIELDS(min, max);

    bool operator==(const IntRange&) const = default;
};

/// Logs the report's errors as a warning and passes it on.
JsonReport WarnOfErrors(std::string_view tableName, JsonReport report);
/// Throws if the text as a whole was of the wrong kind, such as an object in place of a list.
void RequireRightShape(const JsonReport& report);
/// For the tables that are of no use in part: throws the report's errors, if it has any.
JsonReport RequireSuccess(JsonReport report);

/// Replaces `content` with a new record read from the text.
template <class T>
JsonReport LoadTableContent(std::string_view tableName, std::string_view jsonString, T& content) {
    T loaded{};
    JsonReport report = JsonSerializer::Parse(jsonString, loaded);
    RequireRightShape(report);
    content = std::move(loaded);
    return WarnOfErrors(tableName, std::move(report));
}

/// A table whose rows carry their own id: they have `Id()` and `SetId()`, and `TableName` for messages.
template <class TRow, class TIdType>
class DataTable {
public:
    /// Reads a list of rows. A later row takes the place of an earlier one with its id.
    JsonReport Load(std::string_view jsonString) {
        std::vector<TRow> rows;
        JsonReport report = LoadTableContent(TRow::TableName, jsonString, rows);
        m_Table.clear();
        for (const TRow& row : rows)
            m_Table.Set(row.Id(), row);
        return report;
    }

    /// Reads an object whose keys are the ids, whatever the rows themselves say.
    JsonReport LoadDictionary(std::string_view jsonString) {
        JsonReport report = LoadTableContent(TRow::TableName, jsonString, m_Table);
        for (auto& [id, row] : m_Table)
            row.SetId(id);
        return report;
    }

    const OrderedMap<TIdType, TRow>& Table() const { return m_Table; }
    const TRow* GetRow(const TIdType& rowId) const { return m_Table.Find(rowId); }
    /// For the few rows that the backend may correct once loaded.
    TRow* GetMutableRow(const TIdType& rowId) { return m_Table.Find(rowId); }
    std::vector<TIdType> AllIds() const { return m_Table.Keys(); }

private:
    OrderedMap<TIdType, TRow> m_Table;
};

} // namespace Stonefray
