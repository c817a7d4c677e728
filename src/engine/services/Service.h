#pragma once

#include "engine/scene/Component.h"

/// The base of the interface to an outside service. Whatever provides the service is a component in the scene, and
/// callers reach it as `Kind::Get()`.
template <class Kind>
class Service : public Component {
public:
    static bool Exists() { return static_cast<bool>(s_Provider); }
    /// Throws when the scene has no provider.
    static Kind& Get() { return static_cast<Kind&>(*s_Provider); }

protected:
    Service() { s_Provider = Ref<Component>(this); }

private:
    static inline Ref<Component> s_Provider;
};
