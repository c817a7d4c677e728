#pragma once

#include "engine/graphics/Camera.h"
#include "engine/scene/SceneObject.h"

/// Keeps its object turned as the main camera is, so that what lies in its xy plane is seen face on.
class Billboard final : public Component {
public:
    void OnEnabled() override { OnFrame(); }
    void OnFrame() override {
        if (const Ref<Camera> camera = Camera::Main(GetWorld())) Object().SetRotation(camera->Object().Rotation());
    }
};
