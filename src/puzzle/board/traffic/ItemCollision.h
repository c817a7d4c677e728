#pragma once

#include "engine/physics/Collider.h"
#include "puzzle/board/GridItem.h"

/// A trigger that notices boats.
class ItemCollision : public Component {
public:
    void OnTriggerEntered(Collider& other) override { other.Object().Get<GridItem>(); }
};
