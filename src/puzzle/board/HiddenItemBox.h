#pragma once

#include "engine/scene/Component.h"
#include "engine/time/AnimationCurve.h"

class Animator;
class CanvasGroup;
class MeshRenderer;

/// The cover of a hidden boat.
class HiddenItemBox : public Component {
public:
    Ref<Animator> m_Animator;                 ///< Optional: has the states "Open" and "Close".
    Ref<MeshRenderer> m_SkinnedMeshRenderer;  ///< Optional: with no animator, its blend shape 0 opens the cover.
    AnimationCurve m_OpenCurve;
    AnimationCurve m_CloseCurve;
    Ref<CanvasGroup> m_Canvas;  ///< Optional: its object shows on the closed cover.

    void Open();
    void Close();

private:
    void Fold(float from, float to, float seconds, const AnimationCurve& curve);
    void ShowSign(bool isShown);
};
