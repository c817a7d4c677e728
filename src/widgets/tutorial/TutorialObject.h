#pragma once

#include "engine/scene/Component.h"

/// Hosts the timed sequences of one element of a hint, so that they can be stopped without those of another.
class TutorialObject : public Component {};
