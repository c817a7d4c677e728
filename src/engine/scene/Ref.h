#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <typeinfo>

class Referent;

/// Slots are reused but never freed, so a `Ref` may outlive its target and even its world.
struct RefSlot {
    Referent* target = nullptr;
    std::uint64_t generation = 1;
};

/// The base of everything that a `Ref` can name.
class Referent {
public:
    Referent(const Referent&) = delete;
    Referent& operator=(const Referent&) = delete;

protected:
    Referent();
    virtual ~Referent();

    /// From here on every `Ref` to this reads as absent, although its memory is still there.
    void Retire();
    bool IsRetired() const { return m_Slot == nullptr; }

private:
    template <class>
    friend class Ref;

    RefSlot* m_Slot;
};

[[noreturn]] void ThrowAbsentRef(const std::type_info& refType);

/// A weak reference. It reads as absent once its target is destroyed, and following an absent one throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : Ref(&target) {}
    Ref(T* target) : m_Slot(target ? static_cast<const Referent*>(target)->m_Slot : nullptr) {
        if (m_Slot) m_Generation = m_Slot->generation;
    }
    template <class Derived>
    Ref(const Ref<Derived>& other) requires std::is_convertible_v<Derived*, T*> : m_Slot(other.m_Slot),
                                                                                  m_Generation(other.m_Generation) {}

    explicit operator bool() const { return m_Slot && m_Slot->generation == m_Generation; }

    /// Null when absent. For use on the spot: keep the `Ref`, not the pointer.
    T* Get() const { return *this ? static_cast<T*>(m_Slot->target) : nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!*this) ThrowAbsentRef(typeid(Ref));
        return *static_cast<T*>(m_Slot->target);
    }

    /// Absent unless the target is a `Derived`.
    template <class Derived>
    Ref<Derived> As() const {
        return dynamic_cast<Derived*>(Get());
    }

    /// Two are equal when they were made from the same target, whether or not it still exists.
    bool operator==(const Ref&) const = default;

private:
    template <class>
    friend class Ref;
    friend struct std::hash<Ref>;

    RefSlot* m_Slot = nullptr;
    std::uint64_t m_Generation = 0;
};

/// Depends on addresses: never let the order of a hashed container decide anything.
template <class T>
struct std::hash<Ref<T>> {
    std::size_t operator()(const Ref<T>& ref) const { return std::hash<const void*>{}(ref.m_Slot); }
};
