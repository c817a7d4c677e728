#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "engine/scene/SceneObject.h"

class Audio;
class HapticPlayer;
class Input;
class Interface;
class Physics;
class Preferences;
class Resources;
class SequenceRunner;
class Stage;
class TweenRunner;
struct WorldSetup;

/// Owns every scene object and runs the frame. Only one exists at a time, and each starts clean.
class World {
public:
    static constexpr float c_LongestFrame = 1.f / 3;

    explicit World(WorldSetup setup);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// One frame, all but its drawing. Nothing happens while the world has no focus.
    void Step(float frameTime);

    /// An empty object, at the origin of `parent` or of the scene.
    SceneObject& Create(std::string name, Ref<Transform> parent = {});
    /// Builds the template, then runs the creation and enable steps of its active objects. A template that throws
    /// leaves nothing behind.
    SceneObject& Instantiate(const Template& source, Ref<Transform> parent = {});
    /// The same, for the `T` on the new root.
    template <class T>
    T& Instantiate(const Template& source, Ref<Transform> parent = {}) {
        return *Instantiate(source, parent).Get<T>();
    }

    std::span<SceneObject* const> Roots() const { return m_Roots; }
    /// These walk the whole scene: not for every frame.
    template <class T>
    std::vector<Ref<T>> FindAll(Search search = Search::ActiveOnly) const {
        std::vector<Ref<T>> found;
        for (const SceneObject* root : m_Roots) {
            if (root->IsIn(search)) root->Collect(found, search);
        }
        return found;
    }
    template <class T>
    Ref<T> Find(Search search = Search::ActiveOnly) const {
        const auto found = FindAll<T>(search);
        return found.empty() ? Ref<T>() : found.front();
    }
    int ObjectCount() const { return m_ObjectCount; }

    /// Game time in seconds.
    double Now() const { return m_Now; }
    float FrameTime() const { return m_FrameTime; }
    std::uint64_t FrameNumber() const { return m_FrameNumber; }
    /// What the loop that calls `Step` should aim for.
    int TargetFrameRate() const { return m_TargetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { m_TargetFrameRate = framesPerSecond; }

    /// In pixels, which count from the bottom left.
    Int2 ScreenSize() const { return m_ScreenSize; }
    void SetScreenSize(Int2 size);
    Event<> OnScreenResized;

    /// Losing focus is going to the background. Components hear of it only once the first start steps have run.
    void SetFocus(bool hasFocus);
    bool HasFocus() const { return m_HasFocus; }

    const WorldSetup& Setup() const;
    Random& GetRandom() { return m_Random; }
    Input& GetInput() const;
    Interface& GetInterface() const;
    Physics& GetPhysics() const;
    Stage& GetStage() const;
    Audio& GetAudio() const;
    HapticPlayer& GetHaptics() const;
    Preferences& GetPreferences() const;
    Resources& GetResources() const;
    TweenRunner& GetTweens() const;
    SequenceRunner& GetSequences() const;

private:
    friend class Component;
    friend class SceneObject;
    friend class Transform;

    struct Systems;
    struct DoomedObject {
        Ref<SceneObject> object;
        double time;
    };

    void Wake(std::span<const Ref<Component>> components);
    void RunStartSteps();
    void RunFrameSteps();
    void DestroyDoomed();
    void AnnounceFocus();

    std::unique_ptr<Systems> m_Systems;
    Random m_Random;
    Int2 m_ScreenSize;

    std::vector<SceneObject*> m_Roots;
    int m_ObjectCount = 0;
    std::uint64_t m_LastSerial = 0;
    int m_BuildDepth = 0;                   ///< Templates being built, one inside the other.
    std::vector<Ref<Component>> m_Unwoken;  ///< What those have added so far.
    std::vector<Ref<Component>> m_AwaitingStart;
    std::vector<Ref<Component>> m_FrameSteps;
    std::vector<DoomedObject> m_DoomedObjects;
    std::vector<Ref<Component>> m_DoomedComponents;
    std::vector<std::unique_ptr<SceneObject>> m_Remains;  ///< Destroyed, and freed at the end of the frame.

    double m_Now = 0;
    float m_FrameTime = 0;
    std::uint64_t m_FrameNumber = 0;
    int m_TargetFrameRate = 60;
    bool m_HasFocus = true;
    bool m_WantsFocus = true;
};
