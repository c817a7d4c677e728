/*
 * Gives a camera and an image one shared render target, and switches the two on and off together
 * after a check each frame.
 */
#include "widgets/vfx/ParticleOverlay.h"

#include <algorithm>

#include "engine/graphics/Camera.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/ui/RawImage.h"

void ParticleOverlay::OnCreated() {
    m_Image->m_Target = m_Camera->m_Target = std::make_shared<RenderTarget>();
    SetShown(false);
}

void ParticleOverlay::OnFrame() {
    // One playing system is enough; an empty list keeps both off.
    SetShown(std::ranges::any_of(m_Systems, [](Ref<ParticleSystem> system) { return system->IsPlaying(); }));
}

void ParticleOverlay::SetShown(bool isShown) {
    m_Camera->SetEnabled(isShown);
    m_Image->Object().SetActive(isShown);
}
