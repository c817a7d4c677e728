#pragma once

#include <vector>

#include "engine/physics/Collider.h"

/// Finds what came into each trigger since the last frame, and what stayed.
///
/// A collider takes part from the second frame in which it is seen. So it is never swept from where it was made to
/// where it was put, and it never meets what was destroyed in the frame of its making.
class TriggerWatch {
public:
    void Add(Collider& collider) { m_Watched.push_back({&collider}); }
    void Remove(Collider& collider);

    void Step();

private:
    struct Sighting {
        Volume volume;  ///< Empty when there was none.
        Vec3 low = c_Zero;
        Vec3 high = c_Zero;
        int layer = 0;
    };
    struct Watched {
        Collider* collider;
        Sighting before;
        Sighting now;
        Vec3 wayLow = c_Zero;  ///< With `wayHigh`, the upright box around both sightings.
        Vec3 wayHigh = c_Zero;
    };
    struct Pair {
        Ref<Collider> trigger;
        Ref<Collider> other;

        bool operator==(const Pair&) const = default;
    };
    struct Notice {
        Pair pair;
        void (Component::*step)(Collider&);
    };

    static void Look(Watched& watched);
    static bool MayTouch(const Watched& trigger, const Watched& other);
    void Test(const Watched& trigger, const Watched& other);

    std::vector<Watched> m_Watched;
    std::vector<Pair> m_Overlapping;
    std::vector<Pair> m_OverlappedBefore;
    std::vector<Notice> m_Notices;
    bool m_HadTriggers = false;
};
