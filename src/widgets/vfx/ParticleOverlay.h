#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Camera;
class ParticleSystem;
class RawImage;

/// Shows particles over the interface, through a camera that draws them into an image. That is a pass over the whole
/// screen, so both are on only while the particles play.
class ParticleOverlay : public Component {
public:
    std::vector<Ref<ParticleSystem>> m_Systems;
    Ref<Camera> m_Camera;
    Ref<RawImage> m_Image;

    void OnCreated() override;
    void OnFrame() override;

private:
    void SetShown(bool isShown);
};
