#pragma once

#include <filesystem>
#include <functional>

#include "engine/scene/World.h"
#include "engine/scene/WorldSetup.h"
#include "engine/storage/TemporaryFolder.h"

/// A world with a data folder of its own, stepped at a fixed frame time.
class TestWorld : TemporaryFolder, public World {
public:
    /// A setup that names no data folder gets a temporary one.
    explicit TestWorld(WorldSetup setup = {});

    float m_StepTime = 0.01f;

    void RunFrames(int frames = 1);
    void Run(float seconds);
    /// False when `timeLimit` seconds of game time were not enough.
    bool RunUntil(const std::function<bool()>& isDone, float timeLimit = 30);
    /// Down in one frame, up in the next.
    void Tap(Vec2 pixel);

    /// A new object that carries a `T`, whose fields `setUp` fills in before its creation step.
    template <class T>
    T& Make(const std::function<void(T&)>& setUp = {}, Ref<Transform> parent = {}) {
        return Instantiate<T>(Template("Test", [&](SceneObject& root) { Invoke(setUp, root.Add<T>()); }), parent);
    }
};
