#pragma once

#include <vector>

#include "engine/base/Random.h"
#include "engine/graphics/Drawable.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/time/AnimationCurve.h"

/// Each particle draws its own value from between the two.
struct FloatRange {
    float low = 0;
    float high = low;
};

/// Emits particles, which then move through the world on their own. A particle's path follows from its birth, so
/// frames cost something only while the system emits. Deactivating the object clears it.
class ParticleSystem : public Drawable {
public:
    enum class Facing {
        Camera,
        Up,      ///< Lying flat, like foam.
        Tumble,  ///< Spinning about an axis of its own, like confetti or splinters.
    };

    bool m_PlaysOnEnable = false;
    bool m_Loops = false;
    float m_StartDelay = 0;
    float m_Duration = 1;          ///< Seconds of emission, or of one loop.
    int m_Burst = 0;               ///< Particles at the beginning of each loop.
    float m_Rate = 0;              ///< Particles per second.
    float m_RateOverDistance = 0;  ///< Particles per unit that the object moves.
    int m_MaxParticles = 500;

    Vec3 m_Box = c_Zero;      ///< Size of the local box that particles are born in.
    Vec3 m_Direction = c_Up;  ///< Local.
    float m_Spread = 180;     ///< Half the angle of the cone about `m_Direction`; 180 is every way.

    FloatRange m_Lifetime{1};
    FloatRange m_StartSpeed{1};
    FloatRange m_StartSize{0.2f};  ///< In world units, whatever the object's scale.
    FloatRange m_Spin{0};          ///< Degrees per second.
    Color m_StartColor;
    std::vector<Color> m_Palette;  ///< Each particle takes one of these, times `m_StartColor`.
    Vec3 m_Gravity = c_Zero;       ///< In world space.
    float m_Drag = 0;              ///< Speed falls by a factor of e in 1 / drag seconds.
    AnimationCurve m_SizeOverLife{{0, 1}, {1, 1}};
    float m_FadeOut = 0.3f;  ///< The last part of its life over which a particle's alpha falls to 0.

    Facing m_Facing = Facing::Camera;
    Vec3 m_Stretch = c_One;  ///< Scales the mesh: (1, 0.5, 1) makes a strip of the square.
    MeshPtr m_Mesh;          ///< None is a unit square.
    MaterialPtr m_Material;  ///< None is an unlit round dot.

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    /// Emission begins after the delay, in the next frame at the earliest. A system that is emitting just continues.
    /// Does nothing unless the component is running.
    void Play();
    /// Ends the emission; particles live out their lives.
    void Stop();
    /// Emitting, waiting out its delay, or with particles still alive.
    bool IsPlaying() const;
    int ParticleCount() const;

    void AddTo(DrawList& list) const override;

private:
    struct Particle {
        double birth;
        float lifetime;
        Vec3 origin;
        Vec3 velocity;
        Vec3 spinAxis;
        float angle;
        float spin;
        float size;
        Color color;
    };

    TimedSequence EmitSequence();
    void Emit(Vec3 offset = c_Zero);
    bool IsAlive(const Particle& particle) const { return Now() - particle.birth < particle.lifetime; }
    Vec3 PositionAt(const Particle& particle, float age) const;

    std::vector<Particle> m_Particles;
    Random m_Random{0};
    SequenceHandle m_Emission;
};
