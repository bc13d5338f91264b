/*
 * Turns YAML text into a tree of nodes that remember their file and line, reads typed values out
 * of it and fills in parameters. Parse makes a short-lived Parser, which pulls libyaml events one
 * at a time and builds the tree by recursion. The finished nodes own their texts and children and
 * share one file name, so they outlive the parser. Mistakes end as a ContentError, thrown by Fail
 * or, for malformed YAML, by Advance.
 */
#include "engine/core/ContentNode.h"

#include <fmt/format.h>
#include <yaml.h>

#include <charconv>
#include <cmath>
#include <map>

namespace Stonefray {

// ReadValue expects m_Event to be the first event of a value and leaves it on the last one, so a
// caller must Advance before it reads anything further.
class ContentNode::Parser {
public:
    // libyaml reads the text in place, so the text must outlive the parser. An empty view may hold
    // a null pointer, which libyaml does not accept.
    Parser(std::string_view text, const std::string& fileName) : m_File(std::make_shared<std::string>(fileName)) {
        yaml_parser_initialize(&m_Parser);
        const char* start = text.empty() ? "" : text.data();
        yaml_parser_set_input_string(&m_Parser, reinterpret_cast<const unsigned char*>(start), text.size());
    }
    ~Parser() {
        yaml_event_delete(&m_Event);
        yaml_parser_delete(&m_Parser);
    }

    // The first event opens the stream. The next one either ends it, in which case the result is a
    // null node, or opens the document. After the root come the end of the document and the end of
    // the stream; anything else there is a second document.
    ContentNode ReadDocument() {
        Advance();
        if (Advance() == YAML_STREAM_END_EVENT)
            return Here();
        Advance();
        ContentNode root = ReadValue(0);
        Advance();
        if (Advance() != YAML_STREAM_END_EVENT)
            Here().Fail("a file holds one document");
        return root;
    }

private:
    /// Far deeper than any real content, and far shallower than the stack.
    static constexpr int MaxDepth = 100;

    static std::string ToString(const yaml_char_t* text) { return text ? reinterpret_cast<const char*>(text) : ""; }

    // Frees the previous event first, so pointers into m_Event must not be kept across a call.
    yaml_event_type_t Advance() {
        yaml_event_delete(&m_Event);
        if (!yaml_parser_parse(&m_Parser, &m_Event))
            throw ContentError(fmt::format("{}:{}: {}", *m_File, m_Parser.problem_mark.line + 1,
                                           m_Parser.problem ? m_Parser.problem : "unreadable YAML"));
        return m_Event.type;
    }

    ContentNode Here() const {
        ContentNode node;
        node.m_File = m_File;
        // libyaml counts lines from zero, messages from one.
        node.m_Line = static_cast<int>(m_Event.start_mark.line) + 1;
        return node;
    }

    ContentNode ReadValue(int depth) {
        ContentNode node = Here();
        if (depth > MaxDepth)
            node.Fail("nested too deeply");
        std::string anchor;
        switch (m_Event.type) {
        case YAML_SCALAR_EVENT:
            anchor = ToString(m_Event.data.scalar.anchor);
            ReadScalar(node);
            break;
        case YAML_SEQUENCE_START_EVENT:
            anchor = ToString(m_Event.data.sequence_start.anchor);
            node.m_Kind = Kind::List;
            while (Advance() != YAML_SEQUENCE_END_EVENT)
                node.m_Children.push_back(ReadValue(depth + 1));
            break;
        case YAML_MAPPING_START_EVENT:
            anchor = ToString(m_Event.data.mapping_start.anchor);
            ReadMap(node, depth);
            break;
        case YAML_ALIAS_EVENT:
            if (const auto found = m_Anchors.find(ToString(m_Event.data.alias.anchor)); found != m_Anchors.end())
                return found->second;
            node.Fail("unknown anchor");
        default: node.Fail("expected a value");
        }
        // Stored only once the value is complete, so an alias inside its own anchor does not find
        // it. An alias receives a full copy, and a later anchor of the same name replaces the
        // earlier one.
        if (!anchor.empty())
            m_Anchors[anchor] = node;
        return node;
    }

    // Only a plain scalar can be null: "null" in quotes stays a text. Literal and folded blocks
    // count as quoted too, since their style is not plain.
    void ReadScalar(ContentNode& node) const {
        node.m_Quoted = m_Event.data.scalar.style != YAML_PLAIN_SCALAR_STYLE;
        std::string text = ToString(m_Event.data.scalar.value);
        if (node.m_Quoted || !(text.empty() || text == "~" || text == "null")) {
            node.m_Kind = Kind::Scalar;
            node.m_Text = std::move(text);
        }
    }

    void ReadMap(ContentNode& node, int depth) {
        // Set before the loop because Find, which catches repeated keys, looks only into maps.
        node.m_Kind = Kind::Map;
        while (Advance() != YAML_MAPPING_END_EVENT) {
            const ContentNode key = ReadValue(depth + 1);
            if (node.Find(key.Text()))
                key.Fail(fmt::format("'{}' appears twice", key.Text()));
            Advance();
            ContentNode& value = node.m_Children.emplace_back(ReadValue(depth + 1));
            value.m_Key = key.Text();
            // Errors in the value then point at the line of its key, even if the value begins
            // further down or was copied from an anchor.
            value.m_Line = key.m_Line;
        }
    }

    yaml_parser_t m_Parser{};
    yaml_event_t m_Event{};
    std::shared_ptr<const std::string> m_File;
    std::map<std::string, ContentNode> m_Anchors;
};

ContentNode ContentNode::Parse(std::string_view text, const std::string& fileName) {
    return Parser(text, fileName).ReadDocument();
}

// Gives null for a missing key and for a node that is not a map. The pointer leads into m_Children
// and lasts only while that list is unchanged.
const ContentNode* ContentNode::Find(std::string_view key) const {
    if (IsMap())
        for (const ContentNode& entry : m_Children)
            if (entry.m_Key == key)
                return &entry;
    return nullptr;
}

const std::string& ContentNode::Text() const {
    if (IsList() || IsMap())
        Fail("expected a single value");
    return m_Text;
}

// Null fails here, because its empty text is neither word.
bool ContentNode::Bool() const {
    if (Text() != "true" && Text() != "false")
        Fail(fmt::format("expected true or false, not '{}'", m_Text));
    return m_Text == "true";
}

long long ContentNode::Integer() const {
    long long value = 0;
    const char* end = Text().data() + m_Text.size();
    // The whole text must be used up: "12px" stops at the p and "3.0" at the dot, and both fail.
    // So do an empty text and a number too large for the type.
    if (const auto [last, error] = std::from_chars(m_Text.data(), end, value); error != std::errc{} || last != end)
        Fail(fmt::format("expected a whole number, not '{}'", m_Text));
    return value;
}

double ContentNode::Number() const {
    double value = 0;
    const char* end = Text().data() + m_Text.size();
    const auto [last, error] = std::from_chars(m_Text.data(), end, value);
    // The value must also fit a float: 1e39 is a fine double but becomes infinite as a float. This
    // turns away "inf" and "nan" as well, which from_chars accepts.
    if (error != std::errc{} || last != end || !std::isfinite(static_cast<float>(value)))
        Fail(fmt::format("expected a number, not '{}'", m_Text));
    return value;
}

const std::vector<ContentNode>& ContentNode::Items() const {
    if (!IsList() && !IsNull())
        Fail("expected a list");
    return m_Children;
}

const std::vector<ContentNode>& ContentNode::Entries() const {
    if (!IsMap() && !IsNull())
        Fail(IsList() ? "expected a map" : fmt::format("expected a map, not '{}'", m_Text));
    return m_Children;
}

std::string ContentNode::Location() const {
    return fmt::format("{}:{}", m_File ? *m_File : "?", m_Line);
}

void ContentNode::Fail(std::string_view message) const {
    throw ContentError(fmt::format("{}: {}", Location(), message));
}

// The copy has no key and counts as unquoted, so a leading $ in the text still names a parameter
// if it is substituted later.
ContentNode ContentNode::WithText(std::string text) const {
    ContentNode node;
    node.m_Kind = Kind::Scalar;
    node.m_File = m_File;
    node.m_Line = m_Line;
    node.m_Text = std::move(text);
    return node;
}

ContentNode ContentNode::Substituted(const ContentNode& defaults, const ContentNode* arguments) const {
    // An argument must match an entry of the defaults, so a misspelt name fails instead of being
    // ignored.
    if (arguments)
        for (const ContentNode& argument : arguments->Entries())
            if (!defaults.Find(argument.m_Key))
                argument.Fail(fmt::format("{} has no parameter '{}'", *m_File, argument.m_Key));
    ContentNode copy = *this;
    copy.Substitute(defaults, arguments);
    return copy;
}

void ContentNode::Substitute(const ContentNode& defaults, const ContentNode* arguments) {
    const auto valueOf = [&](std::string_view name) -> const ContentNode& {
        const ContentNode* value = arguments ? arguments->Find(name) : nullptr;
        if (!value && !(value = defaults.Find(name)))
            Fail(fmt::format("unknown parameter '{}'", name));
        return *value;
    };

    // The whole node is replaced, so a parameter can supply a list or a map. Only the key of the
    // place it fills is kept. The early return leaves the inserted value unscanned, and a quoted
    // "$name" stays as written.
    if (!m_Quoted && m_Text.starts_with('$') && !m_Text.starts_with("${")) {
        std::string key = std::move(m_Key);
        *this = ContentNode(valueOf(m_Text.substr(1)));
        m_Key = std::move(key);
        return;
    }
    // For "wall_${side}_01" with side "left", open is 5 and close is 11, the name is the 4
    // characters from 7, and the result is "wall_left_01". The search goes on from 9, behind the
    // inserted text, so a "${" within a parameter's value is not expanded.
    for (size_t open = m_Text.find("${"); open != std::string::npos;) {
        const size_t close = m_Text.find('}', open);
        if (close == std::string::npos)
            Fail("unclosed ${");
        const std::string& text = valueOf(m_Text.substr(open + 2, close - open - 2)).Text();
        m_Text.replace(open, close + 1 - open, text);
        open = m_Text.find("${", open + text.size());
    }
    for (ContentNode& child : m_Children)
        child.Substitute(defaults, arguments);
}

} // namespace Stonefray
