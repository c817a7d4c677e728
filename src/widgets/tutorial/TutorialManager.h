#pragma once

#include <string>
#include <vector>

#include "core/SingletonBehaviour.h"
#include "engine/base/Math.h"
#include "engine/time/AnimationCurve.h"

class CanvasGroup;
class Label;
class Rect;
class Transform;
class TutorialObject;

enum class SpaceType {
    Screen,    ///< Pixels.
    Viewport,  ///< Shares of the main camera's view.
    World,
};

/// Draws hints over the game: a hand that taps or drags, a highlight circle and a message. Each element shows one hint
/// at a time. Points are converted to screen pixels when a hint starts. Durations are in seconds and above zero.
class TutorialManager : public SingletonBehaviour<TutorialManager> {
public:
    static constexpr float c_DragDuration = 0.5f;
    static constexpr float c_TapDuration = 0.25f;
    static constexpr float c_AlphaDuration = 0.25f;
    static constexpr float c_GapDuration = 0.15f;
    static constexpr float c_CircleDuration = 0.3f;

    Ref<Label> m_Text;
    Ref<Rect> m_Hand;  ///< Its pivot is the fingertip.
    Ref<TutorialObject> m_HandObj;
    Ref<CanvasGroup> m_HandAlpha;
    Ref<Rect> m_Circle;
    Ref<TutorialObject> m_CircleObj;
    Ref<CanvasGroup> m_CircleAlpha;
    std::vector<Ref<SceneObject>> m_CustomObjects;
    AnimationCurve m_HandMoveCurve;
    AnimationCurve m_HandScaleCurve;
    AnimationCurve m_CircleScaleCurve;
    float m_HandUpScale = 1.2f;
    float m_HandDownScale = 1;
    float m_CircleUpScale = 10;
    float m_CircleDownScale = 1;

    void HandDrag(Vec3 from, Vec3 to, SpaceType fromSpace, SpaceType toSpace, float delay, float moveDuration,
                  float scaleDuration, float alphaDuration, bool repeat, float gap);
    void HandTap(Vec3 to, SpaceType space, float delay, float scaleDuration, float alphaDuration, bool repeat,
                 float gap);
    /// Follows an object in the world.
    void HandTap(Transform& to, float delay, float scaleDuration, float alphaDuration, bool repeat, float gap);
    /// With a `duration` of 0 or less it stays until it is stopped.
    void Circle(Vec3 to, SpaceType space, float delay, float scaleDuration, float alphaDuration, float duration);
    void ShowText(std::string text);
    void ShowCustomObject(int index);

    void StopText();
    void StopHand();
    void StopCircle();
    void StopCustomObjects();
    void StopAll();

    Vec3 GetScreenPoint(Vec3 point, SpaceType space) const;

    void OnCreated() override;

private:
    struct Timing {
        float delay;
        float scaleDuration;
        float alphaDuration;
        bool repeats;
        float gap;
    };
    using PointSource = std::function<Vec3()>;

    bool PrepareHand();
    TimedSequence DragSequence(Vec3 from, Vec3 to, float moveDuration, Timing timing);
    TimedSequence TapSequence(PointSource target, bool isFollowing, Timing timing);
    TimedSequence CircleSequence(Vec3 to, float duration, Timing timing);

    TimedSequence MoveHand(PointSource from, PointSource to, float seconds);
};
