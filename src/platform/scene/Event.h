#pragma once

#include "platform/scene/Handle.h"

#include <cstring>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace eng {

namespace detail {
/// Every event registers itself so that engine teardown can empty all hubs at once.
void RegisterEvent(void* event, void (*clear)(void*));
void UnregisterEvent(void* event);
}  // namespace detail

/// A multicast event: the one hub type of the engine and the game. Raising calls a copy of the list, so
/// listeners may add or remove during a raise; duplicates are allowed; a listener is removed by the same
/// (object, method) it was added with; a listener whose scene object or component is gone is skipped.
template <class... Args>
class Event {
public:
    Event() {
        detail::RegisterEvent(this, [](void* e) { static_cast<Event*>(e)->Clear(); });
    }
    ~Event() { detail::UnregisterEvent(this); }
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    /// What the (object, method) form takes: a member function, or a plain function with the object as a key.
    template <class M>
    static constexpr bool IsMethod =
        std::is_member_function_pointer_v<M> || (std::is_pointer_v<M> && std::is_function_v<std::remove_pointer_t<M>>);

    template <class C, class M>
        requires IsMethod<M>
    void Add(C* object, M method) {
        m_listeners.push_back(Make(object, method));
    }
    /// A lambda or other callable listens under `object` as its key, so RemoveKey(object) takes it away; a
    /// scene object or component as the key is also its owner.
    template <class C, class F>
        requires(!IsMethod<std::decay_t<F>> && std::is_invocable_v<F&, Args...>)
    void Add(C* object, F&& function) {
        const Handled* owner = nullptr;
        if constexpr (std::is_base_of_v<Handled, C>) owner = object;
        Add(static_cast<const void*>(object), std::function<void(Args...)>(std::forward<F>(function)), owner);
    }
    template <class C, class M>
        requires IsMethod<M>
    void Remove(C* object, M method) {
        Listener key = Make(object, method);
        for (auto it = m_listeners.begin(); it != m_listeners.end(); ++it) {
            if (it->object == key.object && it->method == key.method) {
                m_listeners.erase(it);
                return;
            }
        }
    }
    void Add(void (*function)(Args...)) { m_listeners.push_back(Make(nullptr, function)); }
    void Remove(void (*function)(Args...)) { Remove<void>(nullptr, function); }
    /// A listener identified by a key of the caller's choice (a lambda cannot be compared). `owner` may be
    /// null; when set, the listener is skipped once it is gone.
    void Add(const void* key, std::function<void(Args...)> function, const Handled* owner = nullptr) {
        Listener l;
        l.object = key;
        l.method = "fn";
        if (owner) l.owner = owner->Id();
        l.call = std::move(function);
        m_listeners.push_back(std::move(l));
    }
    void RemoveKey(const void* key) {
        for (auto it = m_listeners.begin(); it != m_listeners.end(); ++it) {
            if (it->object == key && it->method == "fn") {
                m_listeners.erase(it);
                return;
            }
        }
    }

    void Raise(Args... args) const {
        auto copy = m_listeners;
        for (const Listener& l : copy) {
            if (l.owner && !Handled::Find(l.owner)) continue;
            l.call(args...);
        }
    }
    void operator()(Args... args) const { Raise(args...); }

    void Clear() { m_listeners.clear(); }
    size_t Count() const { return m_listeners.size(); }
    bool Empty() const { return m_listeners.empty(); }

private:
    struct Listener {
        const void* object = nullptr;
        std::string method;  // the bytes of the member pointer, which is how two registrations compare
        HandleId owner;
        std::function<void(Args...)> call;
    };

    template <class C, class M>
    static Listener Make(C* object, M method) {
        Listener l;
        l.object = object;
        l.method.assign(reinterpret_cast<const char*>(&method), sizeof(method));
        if constexpr (std::is_member_function_pointer_v<M>) {
            if constexpr (std::is_base_of_v<Handled, C>) l.owner = static_cast<const Handled*>(object)->Id();
            l.call = [object, method](Args... a) { (object->*method)(a...); };
        } else {
            l.call = [method](Args... a) { method(a...); };
        }
        return l;
    }

    std::vector<Listener> m_listeners;
};

}  // namespace eng
