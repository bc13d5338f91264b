#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Stonefray {

/// A mistake in the content. The message begins with the file and the line.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One value of a YAML file, which remembers where it was written.
class ContentNode {
public:
    enum class Kind { Null, Scalar, List, Map };

    /// Throws ContentError if the text is not YAML or repeats a key.
    static ContentNode Parse(std::string_view text, const std::string& fileName);

    bool IsNull() const { return m_Kind == Kind::Null; }
    bool IsScalar() const { return m_Kind == Kind::Scalar; }
    bool IsList() const { return m_Kind == Kind::List; }
    bool IsMap() const { return m_Kind == Kind::Map; }
    bool IsQuoted() const { return m_Quoted; }
    /// Whether this is that word, unquoted.
    bool Is(std::string_view word) const { return IsScalar() && !m_Quoted && m_Text == word; }

    /// The key under which this stands in its map.
    const std::string& Key() const { return m_Key; }
    const ContentNode* Find(std::string_view key) const;

    // Each of these throws ContentError if the value is of another kind. Null is an empty text, list or map.
    const std::string& Text() const;
    bool Bool() const;
    long long Integer() const;
    double Number() const;
    const std::vector<ContentNode>& Items() const;
    const std::vector<ContentNode>& Entries() const;

    /// "file:line"
    std::string Location() const;
    [[noreturn]] void Fail(std::string_view message) const;

    /// A scalar that counts as written in this node's place.
    ContentNode WithText(std::string text) const;
    /// A copy in which `$name` is replaced by the entry of that name, and `${name}` inside a text by its text.
    /// `arguments` holds over `defaults`.
    ContentNode Substituted(const ContentNode& defaults, const ContentNode* arguments) const;

private:
    class Parser;

    void Substitute(const ContentNode& defaults, const ContentNode* arguments);

    Kind m_Kind = Kind::Null;
    bool m_Quoted = false;
    int m_Line = 0;
    std::shared_ptr<const std::string> m_File;
    std::string m_Key;
    std::string m_Text;
    std::vector<ContentNode> m_Children;
};

} // namespace Stonefray
