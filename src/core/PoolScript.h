#pragma once

#include <deque>
#include <string_view>
#include <vector>

#include "core/SingletonBehaviour.h"
#include "engine/scene/SceneObject.h"

/// Keeps copies of effect objects for reuse. A copy is in use while it is active: deactivate it to hand it back.
class PoolScript : public SingletonBehaviour<PoolScript> {
public:
    struct SpawnDetails {
        ::Template Template;  ///< Its name is the pool's key.
        int Count = 0;        ///< Copies made beforehand.
        Ref<Transform> Parent;
        std::vector<Ref<SceneObject>> PooledObjects;
    };

    /// Of two pools with one key, the first is used. A deque, since a new copy may add pools of its own.
    std::deque<SpawnDetails> SpawnDetailsList;

    /// The first free copy, or a new one: active, but neither placed nor reset. Throws when there is no such pool.
    SceneObject& GetPooledObject(std::string_view name);
    SceneObject& GetPooledObject(const Template& source);

    void AddObjectToPool(const Template& poolObject, int count);
    void InitializePool(SpawnDetails& details);

    void OnCreated() override;

private:
    SceneObject& Take(SpawnDetails& details);
    SceneObject& AddCopy(SpawnDetails& details);
};
