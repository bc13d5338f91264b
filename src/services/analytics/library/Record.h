#pragma once

// An event lists its fields once, with their rules, and that one list is what gets queued, validated and written.
// The list holds copies, so the worker thread shares nothing with whoever sent the event.

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Stonefray::Quillmark::Analytics {

/// The name and version under which the server knows an event. A class is an event if it has one as `Type`.
struct EventType {
    std::string_view Name;
    unsigned Version;
};

template <class T>
concept IsEventType = std::is_same_v<decltype(T::Type), const EventType>;

struct Range {
    int Min;
    int Max;
};

struct Rules {
    bool IsRequired = false;
    std::optional<Range> Bounds;
};

inline namespace FieldRules {
constexpr Rules Required{true};
constexpr Rules Within(int min, int max) {
    return {false, Range{min, max}};
}
constexpr Rules RequiredWithin(int min, int max) {
    return {true, Range{min, max}};
}
constexpr Rules RequiredCount = RequiredWithin(0, std::numeric_limits<int>::max());
} // namespace FieldRules

struct Field;

/// The fields of an event, or of something nested in one, in the order in which they are written.
class Record {
public:
    /// `T` has a `Fields(Record&) const` that adds them.
    template <class T>
    static Record Of(const T& source);

    /// The name must be a literal: the record outlives the call.
    template <class T>
    Record& Add(std::string_view name, const T& value, Rules rules = {});

    const std::vector<Field>& Members() const { return m_Members; }

private:
    std::vector<Field> m_Members;
};

struct Value {
    std::variant<std::monostate, bool, int, float, std::string, Record, std::vector<Value>> Content;

    template <class T>
    static Value Of(const T& source);

    bool IsNull() const { return Content.index() == 0; }
};

struct Field {
    std::string_view Name;
    Value Data;
    Rules Checks;
};

template <class T>
Value Value::Of(const T& source) {
    if constexpr (requires { source.has_value(); }) {
        return source ? Of(*source) : Value{};
    } else if constexpr (requires(Record record) { source.Fields(record); }) {
        return {Record::Of(source)};
    } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string> || std::is_same_v<T, Record>) {
        return {source};
    } else {
        std::vector<Value> elements;
        for (const auto& element : source)
            elements.push_back(Of(element));
        return {std::move(elements)};
    }
}

template <class T>
Record Record::Of(const T& source) {
    Record record;
    source.Fields(record);
    return record;
}

template <class T>
Record& Record::Add(std::string_view name, const T& value, Rules rules) {
    m_Members.push_back({name, Value::Of(value), rules});
    return *this;
}

/// The base of events that measure how long something took.
struct TimedEvent {
    int sequence_id_start = 0;
    int sequence_id_end = 0;
    float duration = 0;
    float StartTime = 0;

    void Fields(Record& record) const;
};

} // namespace Stonefray::Quillmark::Analytics
