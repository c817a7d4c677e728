/*
 * Answers both queries from lists that components fill: the last override in its list wins, and
 * cameras of equal order keep their list order.
 */
#include "engine/graphics/Stage.h"

#include <algorithm>

#include "engine/graphics/Camera.h"
#include "engine/graphics/EnvironmentOverride.h"

const Environment& Stage::CurrentEnvironment() const {
    return m_Overrides.empty() ? m_Environment : m_Overrides.back()->m_Environment;
}

std::vector<const Camera*> Stage::Cameras() const {
    std::vector<const Camera*> cameras(m_Cameras.begin(), m_Cameras.end());
    std::ranges::stable_sort(cameras, {}, &Camera::m_Order);
    return cameras;
}
