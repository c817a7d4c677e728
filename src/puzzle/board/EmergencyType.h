#pragma once

/// The kind of a vehicle, or of the obstacle that calls for it. A higher number takes priority. Boats are `NA`.
enum class EmergencyType { NA = 0, Security = 10, Suspect = 11, Wrecker = 60, Medic = 80, Fire = 100 };
