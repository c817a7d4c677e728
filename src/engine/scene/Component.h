#pragma once

#include <cstdint>
#include <utility>

#include "engine/scene/Entity.h"
#include "engine/scene/Event.h"
#include "engine/time/TimedSequence.h"

class Collider;
struct Contact;

/// Behaviour on a scene object. Its settings are public fields that a template fills in. A constructor has no object
/// and no world yet: the first step that has them is `OnCreated`.
class Component : public Entity {
public:
    /// Inside instantiation, or at first activation for an object that begins inactive. Every creation step of a tree
    /// runs before the first of its enable steps, both parents first.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    /// Once, later, before the first `OnFrame`, and only while running. In the order in which components were added.
    virtual void OnStart() {}
    /// Every frame while running. A component that doesn't override it costs nothing per frame.
    virtual void OnFrame() {}
    virtual void OnDisabled() {}
    /// Only after `OnCreated`. The rest of the tree that goes with it can still be reached.
    virtual void OnDestroyed() {}

    virtual void OnParentChanged() {}

    /// Going to the background is focus lost, then paused; coming back is the reverse.
    virtual void OnFocusChanged(bool /*hasFocus*/) {}
    virtual void OnPauseChanged(bool /*isPaused*/) {}

    /// The pointer went down on this object's collider; is still down; came up.
    virtual void OnPointerPressed() {}
    virtual void OnPointerDragged() {}
    virtual void OnPointerReleased() {}

    /// Told to both objects when a collider comes into a trigger, and in each later frame that it stays there.
    virtual void OnTriggerEntered(Collider& /*other*/) {}
    virtual void OnTriggerStayed(Collider& /*other*/) {}
    /// Told to both objects when two solid colliders meet.
    virtual void OnContact(const Contact& /*contact*/) {}

    bool IsEnabled() const { return m_IsEnabled; }
    void SetEnabled(bool isEnabled);
    /// Enabled, on an object that is active in the scene: between `OnEnabled` and `OnDisabled`.
    bool IsRunning() const { return m_IsRunning; }

    /// Removes this component, not its object, at the end of the frame.
    void DestroyComponent();

    /// Runs `sequence` up to its first wait. It ends when the object is deactivated or destroyed, but not when the
    /// component is merely disabled. On an inactive object it never begins.
    SequenceHandle StartSequence(TimedSequence sequence);
    void StopAllSequences();
    /// A delayed call, which lives and ends as a timed sequence does.
    SequenceHandle CallAfter(float seconds, Action action);

    /// Wraps a callback so that it does nothing once this component is destroyed.
    template <class Callable>
    auto Bind(Callable callable) {
        return [self = Ref<Component>(this), callable = std::move(callable)](auto&&... args) {
            if (self) callable(std::forward<decltype(args)>(args)...);
        };
    }

protected:
    Component() = default;

    /// Game time in seconds since the world began, and the length of this frame.
    double Now() const;
    float FrameTime() const;

private:
    friend class SceneObject;
    friend class World;

    void Create();
    void UpdateRunning();
    void RunStartStep();
    void JoinFrameSteps();
    void Finish();

    std::uint64_t m_Serial = 0;
    bool m_HasStartStep = false;
    bool m_HasFrameStep = false;
    bool m_IsEnabled = true;
    bool m_IsCreated = false;
    bool m_IsRunning = false;
    bool m_HasStarted = false;
    bool m_IsInFrameList = false;
    bool m_HostsSequences = false;
    bool m_IsDoomed = false;
    bool m_IsFinished = false;
};
