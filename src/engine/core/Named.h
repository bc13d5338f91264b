#pragma once

#include "engine/core/Codec.h"
#include "engine/core/EngineLocal.h"
#include "engine/core/Resources.h"

#include <map>
#include <string>

namespace Stonefray {

namespace Detail {
template <class T>
struct NamedInContent {
    /// By name, where content first gave it.
    std::map<std::string, std::string, std::less<>> places;
};
} // namespace Detail

/// A setting that names a resource of a layer above the one that reads it, such as the sprite of a card in a table.
/// The reader keeps the name and needs nothing of T; the layer that shows it finds the resource when it asks, so a
/// process without pictures reads the same tables.
template <class T>
class Named {
public:
    Named() = default;
    explicit Named(std::string path) : m_Path(std::move(path)) {}

    const std::string& Path() const { return m_Path; }
    bool IsSet() const { return !m_Path.empty(); }

    /// None if no name is given or there is no such resource.
    T* Get() const { return m_Path.empty() ? nullptr : Resources::Find<T>(m_Path); }
    operator T*() const { return Get(); }
    operator Ref<T>() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = Get();
        if (!target)
            Detail::ThrowNullReference();
        return *target;
    }

    void ReadContent(const ContentNode& node, ContentLoader&) {
        m_Path.clear();
        if (node.IsNull())
            return;
        if (!node.IsScalar())
            node.Fail("expected the name of a resource");
        const std::string_view text = node.Text();
        m_Path = text.starts_with("res:") ? text.substr(4) : text;
        NamesInContent().try_emplace(m_Path, node.Location());
    }

    /// Every name of a T that content has given so far, with where it first did, for the lint of the layer that can
    /// find them.
    static const std::map<std::string, std::string, std::less<>>& Read() { return NamesInContent(); }

private:
    static std::map<std::string, std::string, std::less<>>& NamesInContent() {
        return EngineLocal<Detail::NamedInContent<T>>().places;
    }

    std::string m_Path;
};

} // namespace Stonefray
