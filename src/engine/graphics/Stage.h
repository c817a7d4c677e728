#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/graphics/Environment.h"

class Camera;
class Drawable;
class EnvironmentOverride;
class VirtualCamera;
class WaveFollower;

/// Knows what there is to draw in a world. Components join and leave it by themselves.
class Stage {
public:
    Environment m_Environment;  ///< Holds while no `EnvironmentOverride` runs.

    const Environment& CurrentEnvironment() const;
    /// Those that are running, in the order in which they draw.
    std::vector<const Camera*> Cameras() const;
    std::span<Drawable* const> Drawables() const { return m_Drawables; }
    std::span<const WaveFollower* const> WaveFollowers() const { return m_WaveFollowers; }

    /// Effects have random numbers of their own, so that adding one never changes the game.
    std::uint64_t NextEffectSeed() { return ++m_LastEffectSeed; }

private:
    friend class Camera;
    friend class Drawable;
    friend class EnvironmentOverride;
    friend class VirtualCamera;
    friend class WaveFollower;

    std::vector<Camera*> m_Cameras;
    std::vector<const VirtualCamera*> m_VirtualCameras;
    std::vector<Drawable*> m_Drawables;
    std::vector<const WaveFollower*> m_WaveFollowers;
    std::vector<const EnvironmentOverride*> m_Overrides;
    std::uint64_t m_LastEffectSeed = 0;
};
