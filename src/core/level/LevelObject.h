#pragma once

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"

class HardLevelModule;

namespace Kestrune::Core {

/// One step of a level's tutorial.
struct TutorialData {
    std::string m_Message;          ///< Shown unless empty.
    Ref<Transform> m_TargetObject;  ///< What to tap, or to drag from.
    Vec2 m_TargetPosition{0, 0};    ///< A viewport point, for when there is no such object.
    bool isDrag = false;
    Ref<Transform> m_DragObject;  ///< Where the drag ends.
    Vec2 m_DragPosition{0, 0};    ///< A viewport point, for when there is no such object.
    float m_Delay = 0;            ///< Seconds before the hint shows.
};

/// On the root of every level's template.
class LevelObject : public Component {
public:
    static inline StaticEvent<> OnLevelDestroyed;

    std::vector<TutorialData> m_TutorialData;
    Ref<HardLevelModule> m_HardLevelModule;  ///< May be absent.
    Ref<Transform> m_LevelCameraPlacement;
    float m_CameraFOV = 15;

    void Initialize(bool isHardLevel, bool isInstant);
    /// A level is complete as its template builds it.
    void LoadLevel(bool /*isInstant*/) {}
    /// Takes the level out of play, runs `onUnloaded`, and destroys the level at the end of the frame.
    void UnloadLevel(const Action& onUnloaded, bool isInstant);

    const std::vector<TutorialData>& GetTutorialData() const { return m_TutorialData; }
    Ref<Transform> GetLevelCameraPlacement() const { return m_LevelCameraPlacement; }
    float GetLevelCameraFOV() const { return m_CameraFOV; }
};

}  // namespace Kestrune::Core
