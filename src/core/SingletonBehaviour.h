#pragma once

#include "engine/scene/Component.h"

/// The base of a component that others reach through `T::Instance()`.
template <class T>
class SingletonBehaviour : public Component {
public:
    /// The one created last. Absent before the first, and once that one is destroyed.
    static Ref<T> Instance() { return s_Instance; }

    /// An override calls this first.
    void OnCreated() override { s_Instance = static_cast<T*>(this); }

private:
    static inline Ref<T> s_Instance;
};
