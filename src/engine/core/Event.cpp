/*
 * Keeps an event's subscribers in a shared list that each change replaces with a filtered copy, so
 * that a raise under way goes on with the list it began with. Each copy also sheds subscribers
 * whose owners are gone.
 */
#include "engine/core/Event.h"

#include <algorithm>

namespace Stonefray::Detail {
namespace {

/// The live subscribers, less those that `drop` picks.
template <class Subscriber>
auto Without(const std::shared_ptr<const std::vector<Subscriber>>& subscribers, auto drop) {
    auto kept = std::make_shared<std::vector<Subscriber>>();
    if (subscribers) {
        // One more than the old size, for the subscriber that Subscribe appends.
        kept->reserve(subscribers->size() + 1);
        for (const Subscriber& subscriber : *subscribers)
            if (subscriber.IsAlive() && !drop(subscriber))
                kept->push_back(subscriber);
    }
    return kept;
}

} // namespace

void EventBase::Subscribe(Subscriber added) {
    auto subscribers = Without(m_Subscribers, [&](const Subscriber& s) {
        // An all-zero identity marks a lambda, which never counts as a duplicate: adding one twice
        // calls it twice, while a method added again loses its earlier place.
        return s.owner == added.owner && s.identity == added.identity && s.identity != Identity{};
    });
    subscribers->push_back(std::move(added));
    m_Subscribers = std::move(subscribers);
}

void EventBase::Unsubscribe(ObjectId owner, const Identity& identity) {
    if (m_Subscribers)
        m_Subscribers =
            Without(m_Subscribers, [&](const Subscriber& s) { return s.owner == owner && s.identity == identity; });
}

void EventBase::RemoveAll(const Object* owner) {
    if (m_Subscribers)
        m_Subscribers = Without(m_Subscribers, [&](const Subscriber& s) { return s.owner == owner->InstanceId(); });
}

bool EventBase::HasSubscribers() const {
    return m_Subscribers && std::ranges::any_of(*m_Subscribers, &Subscriber::IsAlive);
}

} // namespace Stonefray::Detail
