/*
 * Opens and closes a cover, through the animator if there is one and otherwise by tweening blend
 * shape 0 between 0 (closed) and 100 (open). The sign switches at once in both cases, without
 * waiting for the movement to end.
 */
#include "puzzle/board/HiddenItemBox.h"

#include "engine/graphics/Animator.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"

void HiddenItemBox::Open() {
    if (m_Animator) {
        m_Animator->Play("Open");
    } else {
        Fold(0, 100, 0.4f, m_OpenCurve);
    }
    ShowSign(false);
}

void HiddenItemBox::Close() {
    if (m_Animator) {
        m_Animator->Play("Close");
    } else {
        Fold(100, 0, 0.2f, m_CloseCurve);
    }
    ShowSign(true);
}

// Without a renderer nothing folds, but the callers still switch the sign.
void HiddenItemBox::Fold(float from, float to, float seconds, const AnimationCurve& curve) {
    if (!m_SkinnedMeshRenderer) return;
    MeshRenderer& cloth = *m_SkinnedMeshRenderer;
    Tween::Value(cloth, from, to, seconds, [&cloth](float weight) {
        cloth.SetBlendShapeWeight(0, weight);
    }).Eased(curve);
}

void HiddenItemBox::ShowSign(bool isShown) {
    if (m_Canvas) m_Canvas->Object().SetActive(isShown);
}
