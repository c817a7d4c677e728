#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

class Transform;

/// A movement written as code.
struct AnimationClip {
    /// Puts things where they belong at a progress from 0 to 1. It should hold its targets by `Ref`.
    std::function<void(float progress)> pose;
    float length = 1;  ///< Seconds. 0 is a still pose.
    bool loops = false;
    std::string next;  ///< The state that follows a clip that doesn't loop. With none, the last pose stays.
};

/// Plays one named state at a time. It costs nothing per frame once a clip has ended.
class Animator : public Component {
public:
    /// The states that raising and lowering a flag lead to. An empty name leads nowhere.
    struct FlagStates {
        std::string whenSet;
        std::string whenCleared;
    };

    std::map<std::string, AnimationClip> m_States;
    std::string m_DefaultState;                     ///< Played on being enabled, unless a state was asked for before.
    std::map<std::string, std::string> m_Triggers;  ///< The state that each trigger leads to.
    std::map<std::string, FlagStates> m_Flags;

    void OnEnabled() override;
    void OnDisabled() override;

    /// Begins a state from its first pose, at once or on being enabled. Throws when there is no such state.
    void Play(const std::string& state) { CrossFade(state, 0); }
    /// The same, blending the objects below this one from where they are.
    void CrossFade(const std::string& state, float seconds);
    /// A trigger or flag that leads nowhere does nothing to the state.
    void SetTrigger(const std::string& trigger);
    void SetFlag(const std::string& flag, bool isSet);
    bool GetFlag(const std::string& flag) const { return m_SetFlags.contains(flag); }

    const std::string& CurrentState() const { return m_CurrentState; }

private:
    struct Placement {
        Ref<Transform> target;
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };

    TimedSequence PlaySequence(float fadeTime);
    static void Capture(const Transform& parent, std::vector<Placement>& placements);

    std::string m_CurrentState;
    std::set<std::string> m_SetFlags;
    SequenceHandle m_Playback;
};
