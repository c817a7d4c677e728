#pragma once

#include <utility>

/// Static state that must not outlive a world. Destroying the world resets all of it, so the next one starts clean.
class WorldState {
public:
    WorldState(const WorldState&) = delete;
    WorldState& operator=(const WorldState&) = delete;

protected:
    /// Only for objects with static storage: they join a list and never leave it.
    WorldState() : m_Next(std::exchange(s_First, this)) {}
    ~WorldState() = default;

private:
    friend class World;

    virtual void Reset() = 0;
    static void ResetAll() {
        for (WorldState* state = s_First; state; state = state->m_Next) state->Reset();
    }

    static inline constinit WorldState* s_First = nullptr;
    WorldState* m_Next;
};

/// A static variable that every world finds at `T{}`. A static `Ref` needs none of this: it goes absent by itself.
template <class T>
class WorldLocal final : WorldState {
public:
    T& operator*() { return m_Value; }
    T* operator->() { return &m_Value; }

private:
    void Reset() override { m_Value = T{}; }

    T m_Value{};
};
