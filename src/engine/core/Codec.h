/*
 * Picks at compile time how a value of a given type is read from a content node and copied for a
 * clone. ReadValue and CopyValue are the entry points; containers call them again for their
 * elements, so nested types work too. Reading may meet a value that already holds an inherited
 * setting, and each codec decides whether to replace it or add to it. Mistakes leave through
 * node.Fail, and the lines after a check rely on that.
 */
#pragma once

// How each type of setting is read from content and copied into a clone. To add a type, specialise Codec with
//
//     static void Read(T& value, const ContentNode& node, ContentLoader& loader);
//     static void Copy(T& to, const T& from, Cloner& cloner);   // only if it holds references
//
// or give the type itself `void ReadContent(const ContentNode&, ContentLoader&)`, and if it holds references,
// `void CopyFrom(const T&, Cloner&)`.

#include "engine/core/Cloner.h"
#include "engine/core/ContentLoader.h"
#include "engine/core/Describe.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Variant.h"

#include <utility>

namespace Stonefray {

// Left empty so that the requires tests below fail for a type without a specialisation and fall
// through to the next way.
template <class T>
struct Codec {};

// Reads into a value that exists, so what the node does not mention can survive. A type that
// cannot be read still compiles, and fails only when content tries to set it.
template <class T>
void ReadValue(T& value, const ContentNode& node, ContentLoader& loader) {
    if constexpr (requires { value.ReadContent(node, loader); })
        value.ReadContent(node, loader);
    else if constexpr (requires { Codec<T>::Read(value, node, loader); })
        Codec<T>::Read(value, node, loader);
    else
        node.Fail("content cannot set a value of this type");
}

// Starts from T{}, so nothing inherited shows through.
template <class T>
T ParseValue(const ContentNode& node, ContentLoader& loader) {
    T value{};
    ReadValue(value, node, loader);
    return value;
}

// Plain assignment comes last: it would copy a reference as it stands, still pointing into the
// original tree. A type that fits none of the three is left as it was.
template <class T>
void CopyValue(T& to, const T& from, Cloner& cloner) {
    if constexpr (requires { to.CopyFrom(from, cloner); })
        to.CopyFrom(from, cloner);
    else if constexpr (requires { Codec<T>::Copy(to, from, cloner); })
        Codec<T>::Copy(to, from, cloner);
    else if constexpr (std::is_copy_assignable_v<T>)
        to = from;
}

template <class T>
requires std::is_arithmetic_v<T>
struct Codec<T> {
    static void Read(T& value, const ContentNode& node, ContentLoader&) {
        // bool comes first because it is arithmetic too, and std::in_range does not accept it.
        // Integers are checked against T: for a uint8_t both 300 and -1 fail. Floating-point
        // numbers are narrowed without a check.
        if constexpr (std::is_same_v<T, bool>)
            value = node.Bool();
        else if constexpr (std::is_floating_point_v<T>)
            value = static_cast<T>(node.Number());
        else if (std::in_range<T>(node.Integer()))
            value = static_cast<T>(node.Integer());
        else
            node.Fail("the number is out of range");
    }
};

/// A name, or a list of names for flags.
template <class T>
requires std::is_enum_v<T>
struct Codec<T> {
    static void Read(T& value, const ContentNode& node, ContentLoader& loader) {
        using Number = std::underlying_type_t<T>;
        if (node.IsList()) {
            // Names are combined bit by bit: two flags worth 1 and 4 give 5, and an empty list
            // gives 0.
            Number flags = 0;
            for (const ContentNode& item : node.Items())
                flags |= static_cast<Number>(ParseValue<T>(item, loader));
            value = static_cast<T>(flags);
        } else if constexpr (DescribedEnum<T>) {
            const std::optional<T> named = EnumFromName<T>(node.Text());
            if (!named) {
                std::string message = "'" + node.Text() + "' is not one of";
                for (const auto& entry : EnumEntries(value))
                    message.append(" ").append(entry.name);
                node.Fail(message);
            }
            value = *named;
        } else {
            // An enum without described names takes its number, which is not checked against the
            // enumerators.
            value = static_cast<T>(node.Integer());
        }
    }
};

template <>
struct Codec<std::string> {
    static void Read(std::string& value, const ContentNode& node, ContentLoader&) { value = node.Text(); }
};

/// `[x, y, z]`, or one number for all.
template <glm::length_t Length, class T>
struct Codec<glm::vec<Length, T>> {
    static void Read(glm::vec<Length, T>& value, const ContentNode& node, ContentLoader& loader) {
        if (!node.IsScalar() && node.Items().size() != Length)
            node.Fail("expected " + std::to_string(Length) + " numbers");
        // A single number is read once for each component, so 2 gives (2, 2, 2) in a vector of
        // three.
        for (glm::length_t i = 0; i < Length; ++i)
            ReadValue(value[i], node.IsScalar() ? node : node.Items()[i], loader);
    }
};

/// Euler angles in degrees.
template <>
struct Codec<Quaternion> {
    static void Read(Quaternion& value, const ContentNode& node, ContentLoader& loader);
};

/// `[x, y, width, height]`
template <>
struct Codec<Rect> {
    static void Read(Rect& value, const ContentNode& node, ContentLoader& loader);
};

/// "#rrggbb", "#rrggbbaa", `[r, g, b, a]` or a name from content/palette.yaml.
template <>
struct Codec<Color> {
    static void Read(Color& value, const ContentNode& node, ContentLoader& loader);
};

/// A truth value, a number or a text, whichever it looks like.
template <>
struct Codec<Variant> {
    static void Read(Variant& value, const ContentNode& node, ContentLoader& loader);
};

template <class T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& value, const ContentNode& node, ContentLoader& loader) {
        // Resolve gives null for a null node, and the reference is then empty.
        value = dynamic_cast<T*>(loader.Resolve(node, ContentLoader::Wanted::Of<T>()));
    }
    static void Copy(Ref<T>& to, const Ref<T>& from, Cloner& cloner) { to = cloner.Remap(from); }
};

// The setting owns its asset, so content builds a new one for it and a clone gets a copy of its
// own.
template <std::derived_from<Object> T>
struct Codec<std::unique_ptr<T>> {
    static void Read(std::unique_ptr<T>& value, const ContentNode& node, ContentLoader& loader) {
        value.reset();
        if (node.IsNull())
            return;
        // The static_cast relies on CreateAsset, which fails unless wanted.accepts the asset. It
        // returns null for an unknown type that may be passed over, hence the test that follows.
        value.reset(static_cast<T*>(ContentLoader::CreateAsset(node, ContentLoader::Wanted::Of<T>()).release()));
        if (value)
            loader.ReadAsset(*value, node);
    }
    static void Copy(std::unique_ptr<T>& to, const std::unique_ptr<T>& from, Cloner& cloner) {
        to.reset(from ? static_cast<T*>(cloner.CloneEmbedded(*from).release()) : nullptr);
    }
};

template <class T>
struct Codec<std::optional<T>> {
    // A value that is already there is read over, not replaced, so an override can change one part
    // of it and keep the rest.
    static void Read(std::optional<T>& value, const ContentNode& node, ContentLoader& loader) {
        if (node.IsNull())
            value.reset();
        else
            ReadValue(value ? *value : value.emplace(T{}), node, loader);
    }
    static void Copy(std::optional<T>& to, const std::optional<T>& from, Cloner& cloner) {
        // The two must be different objects, since this would otherwise empty the source as well.
        to.reset();
        if (from)
            CopyValue(to.emplace(T{}), *from, cloner);
    }
};

/// A list; one item may stand without brackets.
template <class T>
struct Codec<std::vector<T>> {
    static void Read(std::vector<T>& value, const ContentNode& node, ContentLoader& loader) {
        // An override replaces the inherited list as a whole.
        value.clear();
        if (node.IsScalar() || node.IsMap())
            return value.push_back(ParseValue<T>(node, loader));
        for (const ContentNode& item : node.Items())
            value.push_back(ParseValue<T>(item, loader));
    }
    static void Copy(std::vector<T>& to, const std::vector<T>& from, Cloner& cloner) {
        to.clear();
        to.reserve(from.size());
        for (const T& item : from) {
            // Going through CopyValue remaps the references inside an item. Moving the result in
            // also serves items that cannot be copied, such as a unique_ptr.
            T copy{};
            CopyValue(copy, item, cloner);
            to.push_back(std::move(copy));
        }
    }
};

template <class T, size_t Size>
struct Codec<std::array<T, Size>> {
    // The length is fixed, so content must give every item; each is read over the element already
    // in its place.
    static void Read(std::array<T, Size>& value, const ContentNode& node, ContentLoader& loader) {
        if (node.Items().size() != Size)
            node.Fail("expected " + std::to_string(Size) + " items");
        for (size_t i = 0; i < Size; ++i)
            ReadValue(value[i], node.Items()[i], loader);
    }
    static void Copy(std::array<T, Size>& to, const std::array<T, Size>& from, Cloner& cloner) {
        for (size_t i = 0; i < Size; ++i)
            CopyValue(to[i], from[i], cloner);
    }
};

/// An override adds to the inherited entries.
template <class Key, class Value>
struct Codec<OrderedMap<Key, Value>> {
    static void Read(OrderedMap<Key, Value>& value, const ContentNode& node, ContentLoader& loader) {
        // WithText makes a node of the key, so that the key's own codec can read it: an enum key
        // is given by name. Indexing finds the inherited entry or makes a new one, and the content
        // is read over it.
        for (const ContentNode& entry : node.Entries())
            ReadValue(value[ParseValue<Key>(entry.WithText(entry.Key()), loader)], entry, loader);
    }
    static void Copy(OrderedMap<Key, Value>& to, const OrderedMap<Key, Value>& from, Cloner& cloner) {
        // Cleared first, unlike in Read: a copy has just the entries of its source.
        to.clear();
        for (const auto& [key, value] : from)
            CopyValue(to[key], value, cloner);
    }
};

} // namespace Stonefray
