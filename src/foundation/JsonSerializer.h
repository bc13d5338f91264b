#pragma once

// Turns JSON into records and back, by the members that JSON_FIELDS declares.
//
// Reading is lenient and goes on after a fault. An absent or null key leaves its member as it was, and a key that
// the record lacks is ignored. An entry of a list or a map that cannot be read is left out. Maps keyed by int have
// decimal text keys, and enumerations are numbers. A Fixed64 is an integer in thousandths (read only), through a
// converter that only the game's own serializer has: see JsonSerializer::Serializer.

#include "engine/core/Json.h"
#include "engine/core/OrderedMap.h"
#include "foundation/Fixed64.h"
#include "foundation/JsonFields.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Stonefray {

template <class T>
concept JsonRecord = requires {
    T::JsonKeys;
};

/// What a read could not use. Every line starts with its place, such as "/cards/3/cost".
struct JsonReport {
    std::vector<std::string> errors;
    std::vector<std::string> ignoredKeys;

    bool Succeeded() const { return errors.empty(); }
    std::string FormattedMessages() const;
};

namespace Detail {

/// Takes the first key off a list that commas separate.
std::string_view TakeJsonKey(std::string_view& keys);

/// Every Read answers false if anything at or below that value was faulty.
class JsonReader {
public:
    explicit JsonReader(bool fixed64Converter) : m_Fixed64Converter(fixed64Converter) {}

    JsonReport report;

    bool Read(const Json& json, bool& value);
    bool Read(const Json& json, int& value);
    bool Read(const Json& json, std::int64_t& value);
    bool Read(const Json& json, float& value);
    bool Read(const Json& json, double& value);
    bool Read(const Json& json, std::string& value);
    bool Read(const Json& json, Fixed64& value);
    bool Read(const Json& json, Json& value);

    template <class T>
    requires std::is_enum_v<T>
    bool Read(const Json& json, T& value) {
        int number = static_cast<int>(value);
        const bool read = Read(json, number);
        value = static_cast<T>(number);
        return read;
    }

    template <class T>
    bool Read(const Json& json, std::optional<T>& value) {
        return Read(json, value.emplace(T{}));
    }

    template <class T>
    bool Read(const Json& json, std::shared_ptr<T>& value) {
        value = std::make_shared<T>();
        return Read(json, *value);
    }

    template <class T>
    bool Read(const Json& json, std::vector<T>& list) {
        list.clear();
        return ForEachElement(json, [&](const Json& element) {
            T item{};
            const bool read = Read(element, item);
            if (read)
                list.push_back(std::move(item));
            return read;
        });
    }

    template <class Key, class T>
    bool Read(const Json& json, OrderedMap<Key, T>& map) {
        return ForEachMember(json, [&](const std::string& name, const Json& member) {
            Key key{};
            if (!ReadKey(name, key))
                return IgnoreKey();
            T item{};
            const bool read = Read(member, item);
            if (read)
                map.Set(std::move(key), std::move(item));
            return read;
        });
    }

    template <JsonRecord T>
    bool Read(const Json& json, T& record) {
        return ForEachMember(json, [&](const std::string& name, const Json& member) {
            std::string_view keys = T::JsonKeys;
            bool read = true;
            const auto tryField = [&](auto& field) {
                const bool matches = TakeJsonKey(keys) == name;
                if (matches)
                    read = Read(member, field);
                return matches;
            };
            const bool known =
                std::apply([&](auto&... fields) { return (tryField(fields) || ...); }, record.JsonFields());
            return known ? read : IgnoreKey();
        });
    }

private:
    bool ForEachElement(const Json& json, const std::function<bool(const Json&)>& read);
    bool ForEachMember(const Json& json, const std::function<bool(const std::string&, const Json&)>& read);
    static bool ReadKey(const std::string& name, std::string& key);
    static bool ReadKey(const std::string& name, int& key);
    bool IgnoreKey();
    bool Fail(std::string_view expected, const Json& found);

    std::string m_Path;
    bool m_Fixed64Converter;
};

/// A template over the JSON type, so that only the files that write need its definition.
template <class J, class T>
J WriteJson(const T& value) {
    if constexpr (JsonRecord<T>) {
        J object = J::object();
        std::string_view keys = T::JsonKeys;
        const auto writeField = [&](const auto& field) {
            const std::string key(TakeJsonKey(keys));
            if (J member = WriteJson<J>(field); !member.is_null())
                object[key] = std::move(member);
        };
        std::apply([&](const auto&... fields) { (writeField(fields), ...); }, value.JsonFields());
        return object;
    } else if constexpr (std::is_same_v<T, J> || std::is_same_v<T, std::string> || std::is_scalar_v<T>) {
        return J(value);
    } else if constexpr (requires { *value; }) {
        return value ? WriteJson<J>(*value) : J();
    } else if constexpr (requires { value.Keys(); }) {
        J object = J::object();
        for (const auto& [key, item] : value)
            if constexpr (requires { std::to_string(key); })
                object[std::to_string(key)] = WriteJson<J>(item);
            else
                object[key] = WriteJson<J>(item);
        return object;
    } else {
        J array = J::array();
        for (const auto& item : value)
            array.push_back(WriteJson<J>(item));
        return array;
    }
}

/// Throws JsonRefused, a std::runtime_error, if the text is not JSON or goes beyond the default JsonLimits.
std::shared_ptr<const Json> ParseJson(std::string_view text);

} // namespace Detail

namespace JsonSerializer {

/// A reader and writer with the converters it was made with. Without the Fixed64 converter, a Fixed64 member is a
/// value that it cannot read, as with any other of the wrong kind.
struct Serializer {
    bool fixed64Converter = false;

    template <class T>
    JsonReport Read(const Json& json, T& value) const {
        Detail::JsonReader reader(fixed64Converter);
        reader.Read(json, value);
        return std::move(reader.report);
    }

    /// Throws std::runtime_error, and leaves the value alone, if the text is not JSON.
    template <class T>
    JsonReport Parse(std::string_view text, T& value) const {
        return Read(*Detail::ParseJson(text), value);
    }

    /// Keys come in the order of their declaration; an empty optional member is left out.
    template <class T, class J = Json>
    J Write(const T& value) const {
        return Detail::WriteJson<J>(value);
    }
};

/// The game's own: the tables, the overrides of the remote configuration and the backend's records are read with it,
/// and GlobalConfig shares it.
inline constexpr Serializer Game{.fixed64Converter = true};

template <class T>
JsonReport Read(const Json& json, T& value) {
    return Game.Read(json, value);
}

template <class T>
JsonReport Parse(std::string_view text, T& value) {
    return Game.Parse(text, value);
}

/// A new value with whatever could be read; for data from the backend, where a fault means "use the default".
template <class T>
T ReadOrDefault(const Json& json) {
    T value{};
    Read(json, value);
    return value;
}

template <class T, class J = Json>
J Write(const T& value) {
    return Game.Write<T, J>(value);
}

} // namespace JsonSerializer

} // namespace Stonefray
