#pragma once

#include <optional>

#include "engine/physics/Collider.h"

// Exact questions about volumes that are not empty. They need no simulation, and keep nothing.

/// How far along the ray it enters the volume. None from inside.
std::optional<float> EntryDistance(const Ray& ray, const Volume& volume);

bool Overlap(const Volume& a, const Volume& b);

/// Whether two volumes that start apart meet while each goes straight from its first placement to its second.
bool MeetOnTheWay(const Volume& aFrom, const Volume& aTo, const Volume& bFrom, const Volume& bTo);
