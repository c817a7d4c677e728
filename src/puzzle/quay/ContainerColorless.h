#pragma once

#include "puzzle/quay/Container.h"

/// A boat that only brings passengers. Its template gives it the colour `colorless`.
class ContainerColorless : public Container {};
