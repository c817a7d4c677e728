#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

/// The base of the controls that carry their object with the pointer. The object needs a collider to be pressed.
class PointerDrag : public Component {
public:
    Vec3 m_Offset = c_Zero;  ///< From the pointer's world point to the object, at the press.
    float m_ZCoord = 0;      ///< How far in front of the camera the object was then.

protected:
    /// Takes hold of the object where the pointer is, so that it doesn't jump.
    void Grab();
    /// Moves the object with the pointer in x and y.
    void FollowPointer(float z);

private:
    Vec3 GetMouseAsWorldPoint() const;
};
