#pragma once

// Records as JSON text and back, for what the game keeps or sends as text: the chat's cached messages, their
// payloads and the guild's role table. A record that cannot be written or read is reported on the console and gives
// none, which the caller checks; what the serializer could not use beside that (a key that the record lacks) is no
// failure.

#include "foundation/JsonSerializer.h"

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

namespace Stonefray {

class JsonWrapper {
public:
    /// Indented with `prettify`, else on one line. None if the record holds what JSON cannot, such as a text that is
    /// not UTF-8.
    template <class T>
    static std::optional<std::string> Serialize(const JsonSerializer::Serializer& serializer, const T& obj,
                                                bool prettify) {
        return Dump(serializer.Write(obj), prettify, typeid(T));
    }

    template <class T>
    static std::optional<std::string> Serialize(const T& obj, bool prettify = false) {
        return Serialize(m_serializer, obj, prettify);
    }

    /// A new T with what the text holds; absent keys keep its defaults. None if a value is of the wrong kind. Throws
    /// std::runtime_error if the text is not JSON at all.
    template <class T>
    static std::optional<T> Deserialize(std::string_view json) {
        return Deserialize<T>(*Detail::ParseJson(json));
    }

    /// The same for JSON that has been parsed already. A template, so that a text never passes for parsed JSON.
    template <class T, std::same_as<Json> Parsed>
    static std::optional<T> Deserialize(const Parsed& json) {
        T value{};
        const JsonReport report = m_serializer.Read(json, value);
        if (report.Succeeded())
            return value;
        ReportFailure("deserialize", typeid(T), report.FormattedMessages());
        return std::nullopt;
    }

    /// "TextChatItem::Payload" for Stonefray::TextChatItem::Payload: what the failure messages name.
    static std::string TypeName(const std::type_info& type);

private:
    static std::optional<std::string> Dump(const Json& json, bool prettify, const std::type_info& type);
    static void ReportFailure(std::string_view what, const std::type_info& type, const std::string& messages);

    /// Shared by every call, and plain: what the chat and the guild keep as text holds no Fixed64, so it has none of
    /// the game's converters.
    static constexpr JsonSerializer::Serializer m_serializer{};
};

} // namespace Stonefray
