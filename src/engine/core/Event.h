#pragma once

// Notifications and callbacks that cannot outlive whoever asked for them.

#include "engine/core/Object.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace Stonefray {

/// A function tied to an owner: once the owner is destroyed, calling it does nothing. So does calling an empty one.
///
///     Request({this, &Shop::OnReply});
///     Request({this, [this](bool ok) { ... }});
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Owner, class Function>
    Callback(Owner* owner, Function function) : m_Owner(Ref<Owner>(owner).Id()), m_Owned(true) {
        if constexpr (std::is_member_function_pointer_v<Function>)
            m_Function = [owner, function](Args... args) { (owner->*function)(std::forward<Args>(args)...); };
        else
            m_Function = std::move(function);
    }

    /// For a function that captures nothing that could be destroyed before it is called.
    static Callback Unowned(std::function<void(Args...)> function) {
        Callback callback;
        callback.m_Function = std::move(function);
        return callback;
    }

    explicit operator bool() const { return m_Function && (!m_Owned || Object::FromId(m_Owner)); }
    ObjectId OwnerId() const { return m_Owner; }

    void operator()(Args... args) const {
        if (*this)
            m_Function(std::forward<Args>(args)...);
    }

private:
    std::function<void(Args...)> m_Function;
    ObjectId m_Owner = 0;
    bool m_Owned = false;
};

namespace Detail {

/// The part of Event that does not depend on its arguments.
class EventBase {
public:
    /// Ends every subscription of one owner.
    void RemoveAll(const Object* owner);
    void Clear() { m_Subscribers.reset(); }
    bool HasSubscribers() const;

protected:
    /// The bytes of a function or method pointer; all zero for a lambda, which has no identity.
    using Identity = std::array<std::byte, 2 * sizeof(void*)>;
    struct Subscriber {
        ObjectId owner;
        Identity identity;
        std::shared_ptr<const void> callback;

        bool IsAlive() const { return owner == 0 || Object::FromId(owner); }
    };

    template <class Function>
    static Identity IdentityOf(const Function& function) {
        Identity identity{};
        if constexpr (std::is_member_function_pointer_v<Function> || std::is_pointer_v<Function>)
            std::memcpy(identity.data(), &function, sizeof function);
        return identity;
    }

    void Subscribe(Subscriber subscriber);
    void Unsubscribe(ObjectId owner, const Identity& identity);

    /// Replaced, never changed in place, so that raising the event takes its snapshot without allocating.
    std::shared_ptr<const std::vector<Subscriber>> m_Subscribers;
};

} // namespace Detail

/// Calls its subscribers in the order in which they subscribed, as they stood when it was raised. A subscription
/// ends with its owner. Adding a method that is already subscribed moves it to the end.
template <class... Args>
class Event : public Detail::EventBase {
public:
    template <class Owner, class Function>
    void Add(Owner* owner, Function function) {
        const Identity identity = IdentityOf(function);
        Add(Callback<Args...>(owner, std::move(function)), identity);
    }
    void Add(void (*function)(Args...)) { Add(Callback<Args...>::Unowned(function), IdentityOf(function)); }
    void Add(Callback<Args...> callback) { Add(std::move(callback), Identity{}); }

    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Remove(Owner* owner, Method method) { Unsubscribe(Ref<Owner>(owner).Id(), IdentityOf(method)); }
    void Remove(void (*function)(Args...)) { Unsubscribe(0, IdentityOf(function)); }

    void operator()(Args... args) const {
        if (const auto snapshot = m_Subscribers)
            for (const Subscriber& subscriber : *snapshot)
                (*static_cast<const Callback<Args...>*>(subscriber.callback.get()))(args...);
    }

private:
    void Add(Callback<Args...> callback, const Identity& identity) {
        if (callback)
            Subscribe({callback.OwnerId(), identity, std::make_shared<Callback<Args...>>(std::move(callback))});
    }
};

} // namespace Stonefray
