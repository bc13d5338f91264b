/*
 * Builds a value from the parser's events, so that a limit stops the work partway and not after
 * everything has been read. ReadJson checks the text itself, then hands it to LimitedBuilder,
 * which counts keys, values and open containers. A handler that returns false halts the parser,
 * and the refusal it stored becomes the exception's message.
 */
#include "engine/core/JsonLimits.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <vector>

namespace Stonefray {
namespace {

/// Builds the value from the parser's events, counting as it goes. The parser itself keeps no stack of calls, so the
/// depth is ours to bound.
class LimitedBuilder {
public:
    LimitedBuilder(Json& root, const JsonLimits& limits) : m_Root(root), m_Limits(limits) {}

    const std::string& Refusal() const { return m_Refusal; }

    bool null() { return Add(nullptr); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(Json::number_integer_t value) { return Add(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Add(value); }
    bool number_float(Json::number_float_t value, const Json::string_t&) { return Add(value); }
    bool string(Json::string_t& value) { return Add(std::move(value)); }
    bool binary(Json::binary_t& value) { return Add(std::move(value)); }

    bool start_object(std::size_t) { return Open(Json::object()); }
    bool start_array(std::size_t) { return Open(Json::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool key(Json::string_t& name) {
        if (++m_Keys > m_Limits.keys)
            return Refuse(fmt::format("more than {} keys", m_Limits.keys));
        // A repeated key counts again towards the limit but finds the same slot, so its last value
        // stands: {"a":1,"a":2} counts two keys and leaves a at 2.
        m_Slot = &(*m_Open.back())[std::move(name)];
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const Json::exception& error) { return Refuse(error.what()); }

private:
    /// Where the value goes. A container's place stays put while it is open: only the innermost one grows.
    Json* Place(Json&& value) {
        if (++m_Values > m_Limits.values) {
            Refuse(fmt::format("more than {} values", m_Limits.values));
            return nullptr;
        }
        if (m_Open.empty())
            return &(m_Root = std::move(value));
        if (m_Open.back()->is_array())
            return &m_Open.back()->emplace_back(std::move(value));
        // Within an object the parser has just called key(), so the slot is set; taking it leaves
        // none behind.
        return &(*std::exchange(m_Slot, nullptr) = std::move(value));
    }

    bool Add(Json&& value) { return Place(std::move(value)) != nullptr; }

    bool Open(Json&& container) {
        // With a depth of 2, [[1]] passes and [[[1]]] is refused at its third bracket.
        if (std::ssize(m_Open) >= m_Limits.depth)
            return Refuse(fmt::format("nested more than {} deep", m_Limits.depth));
        // The container goes into its parent before it is pushed, since Place takes the top of the
        // stack for the parent.
        Json* placed = Place(std::move(container));
        if (placed)
            m_Open.push_back(placed);
        return placed != nullptr;
    }

    bool Close() {
        m_Open.pop_back();
        return true;
    }

    bool Refuse(std::string reason) {
        m_Refusal = std::move(reason);
        return false;
    }

    Json& m_Root;
    const JsonLimits& m_Limits;
    // The containers not yet closed, outermost first, each pointing into the tree under m_Root.
    std::vector<Json*> m_Open;
    // Where the value of the latest key goes; null once that value has taken it.
    Json* m_Slot = nullptr;
    std::size_t m_Keys = 0;
    std::size_t m_Values = 0;
    std::string m_Refusal;
};

} // namespace

Json ReadJson(std::string_view text, const JsonLimits& limits) {
    if (text.size() > limits.bytes)
        throw JsonRefused(fmt::format("longer than {} bytes", limits.bytes));
    // The parser would take it for the end, and let through whatever follows.
    if (text.find('\0') != std::string_view::npos)
        throw JsonRefused("holds a NUL byte");
    Json value;
    LimitedBuilder builder(value, limits);
    if (!Json::sax_parse(text, &builder))
        throw JsonRefused(builder.Refusal());
    return value;
}

} // namespace Stonefray
