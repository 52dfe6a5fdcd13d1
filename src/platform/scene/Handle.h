#pragma once

#include <cstdint>
#include <stdexcept>
#include <type_traits>

namespace eng {

/// Identifies a live engine thing by slot and generation; a stale id finds nothing.
struct HandleId {
    uint32_t index = 0;  ///< 0 is never a slot.
    uint32_t generation = 0;
    bool operator==(const HandleId&) const = default;
    explicit operator bool() const { return index != 0; }
};

/// Base of everything that can be held by a Ref: scene objects, components, scenes.
class Handled {
public:
    Handled();
    virtual ~Handled();
    Handled(const Handled&) = delete;
    Handled& operator=(const Handled&) = delete;

    HandleId Id() const { return m_id; }
    /// The live thing behind an id, or null once it is gone.
    static Handled* Find(HandleId id);

private:
    HandleId m_id;
};

/// Thrown when an empty or expired reference is dereferenced.
class EmptyReference : public std::logic_error {
public:
    EmptyReference() : std::logic_error("dereferenced an empty reference") {}
};

/// A weak reference to an object, component or scene. It reads as empty once its target is destroyed;
/// `->` and `*` on an empty one throw EmptyReference. T may be an interface that the target implements.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : m_id(target ? IdOf(target) : HandleId{}) {}
    Ref(T& target) : m_id(IdOf(&target)) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : m_id(other.Id()) {}

    /// The target, or null when empty or when it is no T.
    T* Get() const {
        Handled* h = Handled::Find(m_id);
        if (!h) return nullptr;
        if constexpr (std::is_base_of_v<Handled, T> && !std::is_polymorphic_v<T>) {
            return static_cast<T*>(h);
        } else {
            return dynamic_cast<T*>(h);
        }
    }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* t = Get();
        if (!t) throw EmptyReference();
        return *t;
    }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return m_id == other.m_id; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* other) const { return Get() == other; }
    void Reset() { m_id = {}; }

    HandleId Id() const { return m_id; }
    static Ref FromId(HandleId id) {
        Ref r;
        r.m_id = id;
        return r;
    }

private:
    template <class U>
    static HandleId IdOf(U* target) {
        if constexpr (std::is_base_of_v<Handled, U>) {
            return static_cast<const Handled*>(target)->Id();
        } else {
            auto* h = dynamic_cast<const Handled*>(target);
            return h ? h->Id() : HandleId{};
        }
    }

    HandleId m_id;
};

/// A Ref to a subtype, empty when the target is not one.
template <class To, class From>
Ref<To> RefCast(const Ref<From>& from) {
    return dynamic_cast<To*>(from.Get()) ? Ref<To>::FromId(from.Id()) : Ref<To>();
}

}  // namespace eng
