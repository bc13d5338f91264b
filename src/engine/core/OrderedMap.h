/*
 * Two containers that each keep their elements in one vector and find them by comparing from the
 * front, so a key needs only == and neither a hash nor an order. Both ways of inserting into the
 * map append only when its search finds nothing, which keeps keys unique. The map's iterators let
 * a caller change values in place; a key must not be changed through them, since nothing checks it
 * against the others.
 */
#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Stonefray {

/// A map that iterates in insertion order, so that two devices walk it alike. The game's maps are small, and a
/// linear search through one vector beats hashing them. As with a vector, inserting invalidates references.
template <class Key, class Value>
class OrderedMap {
public:
    using value_type = std::pair<Key, Value>;

    OrderedMap() = default;
    // Entries go through Set, so a repeated key takes the last value at the first one's place:
    // {a,1}, {b,2}, {a,3} gives a=3, b=2.
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries)
            Set(key, value);
    }

    Value* Find(const auto& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    const Value* Find(const auto& key) const {
        for (const value_type& entry : m_Entries)
            if (entry.first == key)
                return &entry.second;
        return nullptr;
    }

    Value& At(const auto& key) { return const_cast<Value&>(std::as_const(*this).At(key)); }
    const Value& At(const auto& key) const {
        if (const Value* value = Find(key))
            return *value;
        throw std::out_of_range("The key is not in the map");
    }

    bool Contains(const auto& key) const { return Find(key) != nullptr; }
    Value ValueOr(const auto& key, Value fallback = {}) const {
        const Value* value = Find(key);
        return value ? *value : fallback;
    }

    /// A key that is already there keeps its place.
    Value& Set(Key key, Value value) {
        // Both arguments are the function's own by now, so a value copied from this same map
        // survives the vector's growth.
        if (Value* existing = Find(key))
            return *existing = std::move(value);
        return m_Entries.emplace_back(std::move(key), std::move(value)).second;
    }
    // A missing key is added with Value{}, so even a read through this can grow the map; Find and
    // ValueOr do not.
    Value& operator[](const Key& key) {
        Value* existing = Find(key);
        return existing ? *existing : m_Entries.emplace_back(key, Value{}).second;
    }
    bool Remove(const auto& key) {
        const auto entry = std::find_if(begin(), end(), [&](const value_type& e) { return e.first == key; });
        if (entry == end())
            return false;
        m_Entries.erase(entry);
        return true;
    }

    std::vector<Key> Keys() const {
        std::vector<Key> keys;
        for (const value_type& entry : m_Entries)
            keys.push_back(entry.first);
        return keys;
    }

    void clear() { m_Entries.clear(); }
    size_t size() const { return m_Entries.size(); }
    bool empty() const { return m_Entries.empty(); }
    auto begin() { return m_Entries.begin(); }
    auto end() { return m_Entries.end(); }
    auto begin() const { return m_Entries.begin(); }
    auto end() const { return m_Entries.end(); }
    // Order counts: the same pairs inserted in another order compare unequal.
    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<value_type> m_Entries;
};

/// A set that iterates in insertion order.
template <class T>
class OrderedSet {
public:
    using value_type = T;

    bool Contains(const auto& item) const { return std::find(begin(), end(), item) != end(); }
    /// False if it was already there.
    bool Add(T item) {
        if (Contains(item))
            return false;
        m_Items.push_back(std::move(item));
        return true;
    }
    // Taken by value because erasing shifts the vector, which would change an item passed as a
    // reference into it.
    bool Remove(T item) { return std::erase(m_Items, item) != 0; }

    void clear() { m_Items.clear(); }
    size_t size() const { return m_Items.size(); }
    bool empty() const { return m_Items.empty(); }
    // Const iterators only, so that a loop cannot turn one item into a duplicate of another.
    auto begin() const { return m_Items.begin(); }
    auto end() const { return m_Items.end(); }
    bool operator==(const OrderedSet&) const = default;

private:
    std::vector<T> m_Items;
};

} // namespace Stonefray
