#pragma once

#include "engine/core/DateTime.h"

#include <map>

namespace Stonefray {

/// Keeps the backend's answers for a short time, for screens that ask for the same record again.
template <class Key, class Data>
class BackendDataCache {
public:
    explicit BackendDataCache(TimeSpan timeToLive) : m_TimeToLive(timeToLive) {}

    void Cache(const Key& id, Data data) {
        m_cachedData.insert_or_assign(id, Entry{std::move(data), DateTime::UtcNow() + m_TimeToLive});
    }
    void Expire(const Key& id) { m_cachedData.erase(id); }

    std::optional<Data> Get(const Key& id) const {
        const auto entry = m_cachedData.find(id);
        if (entry == m_cachedData.end() || entry->second.Expires <= DateTime::UtcNow())
            return std::nullopt;
        return entry->second.Value;
    }

private:
    struct Entry {
        Data Value;
        DateTime Expires;
    };

    TimeSpan m_TimeToLive;
    std::map<Key, Entry> m_cachedData;
};

} // namespace Stonefray
