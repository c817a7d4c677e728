#pragma once

#include "engine/scene/SceneObject.h"

class Camera;
class FloatingMoney3D;
class PoolScript;

namespace Effects {

const Template& FlyingCoin();
const Template& FlyingHelicopter();
const Template& FlyingMagnet();

/// The reward flights with their front plane, whose camera becomes the main camera's first child, and a pool for each
/// template above. Call it inside the template that has `pools`. `mainCamera` need not draw `Layers::c_FrontPlane`.
FloatingMoney3D& AddRewardFlights(SceneObject& root, Camera& mainCamera, PoolScript& pools, SceneObject& coinTarget);

}  // namespace Effects
