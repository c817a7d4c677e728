#pragma once

#include "engine/scene/Ref.h"

class SceneObject;
class World;

/// What a scene object and a component have in common: each lives in a world, on one object, and can be a tween's
/// target.
class Entity : public Referent {
public:
    World& GetWorld() const { return *m_World; }
    SceneObject& Object() const { return *m_Object; }

protected:
    Entity(World& world, SceneObject& object) : m_World(&world), m_Object(&object) {}
    Entity() = default;

private:
    friend class SceneObject;

    World* m_World = nullptr;
    SceneObject* m_Object = nullptr;
};
