#pragma once

#include "engine/scene/Component.h"

namespace Kestrune::Core {

/// The base of a scene-wide manager of the kind `T`. The first of a kind stays, and a later one removes itself.
template <class T>
class Manager : public Component {
public:
    /// An override calls this first, and goes no further if it `IsRejected`.
    void OnCreated() override {
        m_IsRejected = m_Instance && m_Instance.Get() != this;
        if (m_IsRejected) {
            SetEnabled(false);
            DestroyComponent();
        } else {
            m_Instance = static_cast<T*>(this);
        }
    }

protected:
    /// A duplicate, which gets no enable, start or frame step.
    bool IsRejected() const { return m_IsRejected; }

private:
    static inline Ref<T> m_Instance;

    bool m_IsRejected = false;
};

}  // namespace Kestrune::Core
