#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/time/AnimationCurve.h"

class Animator;
class EmojiController;
class GridItem;

/// Walks a path forth and back, and waits for boats that are in its way.
class MovingObstacle : public Component {
public:
    /// A boat is coming straight at it.
    static inline StaticEvent<MovingObstacle&, GridItem&> OnItemHit;

    Ref<Animator> m_Animator;  ///< Has the flag "Walk" and the state "Stop".
    float m_MoveSpeed = 1;     ///< Units per second.
    float m_RotateSpeed = 1;   ///< Half turns per second.
    Ref<Transform> m_Model;
    AnimationCurve m_RotateCurve;  ///< How far the model swings out in the course of a turn.
    std::vector<Vec3> m_Path;
    Ref<EmojiController> m_EmojiController;
    Ref<EmojiController> m_EmojiControllerBaby;
    Ref<SceneObject> m_HitParticle;
    float m_StopDuration = 0.5f;

    void OnStart() override;
    void OnFrame() override;
    void OnTriggerStayed(Collider& other) override;

    void SetPath(std::vector<Vec3> path);
    /// For good, as when it has been hit.
    void Stop();
    void DisappearMovingObstacle();

private:
    TimedSequence TurnSequence(Vec3 direction);

    float m_T = 0;    ///< Segments walked.
    int m_N = 0;      ///< Segments in the path.
    int m_From = -1;  ///< The points of the present segment.
    int m_To = 0;
    float m_Speed = 0;  ///< Segments per second.
    float m_Dir = 1;
    double m_StopTime = 0;
    Vec3 m_ModelRest = c_Zero;
};
