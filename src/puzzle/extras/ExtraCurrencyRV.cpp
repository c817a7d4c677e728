/*
 * Shows the fisher and his button from the unlock level on, and turns a press into a request
 * event. A claim only plays his animation and a splash here.
 */
#include "puzzle/extras/ExtraCurrencyRV.h"

#include "core/AudioManager.h"
#include "core/HapticManager.h"
#include "engine/graphics/Animator.h"
#include "engine/scene/SceneObject.h"
#include "widgets/family/UIButton.h"

using namespace Kestrune::Core;

namespace {

constexpr float c_ButtonAbsence = 5;

}  // namespace

void ExtraCurrencyRV::OnStart() {
    GetButton().AddListener(Bind([this] { RequestUnlockHoleRV(); }));
}

void ExtraCurrencyRV::Initialize(int level) {
    const bool isOpen = IsOpenAt(level);
    m_ModelParent->SetActive(isOpen);
    ResetButton(isOpen, isOpen ? 1 : 0);
}

void ExtraCurrencyRV::RequestUnlockHoleRV() {
    HapticManager::SetVibration(Haptics::SoftImpact);
    StartSequence(ActivateRVButton(false, 0));
    // Runs beside the fade-out, which takes 0.5 seconds, and brings the button back after 5
    // whether or not a claim has followed.
    StartSequence(ActivateRVButton(true, c_ButtonAbsence));
    OnRequestExtraCurrencyRV.Raise();
}

void ExtraCurrencyRV::ExtraCurrencyRVClaimed() {
    m_FisherAnimator->CrossFade("Fishing", 0);
    AudioManager::PlayOneShot("WaterSplash");
}

Kestrune::UI::UIButton& ExtraCurrencyRV::GetButton() const { return *m_ExtraCurrencyRVButton; }
