#pragma once

#include "scenes/models/Boats.h"
#include "scenes/models/Kit.h"

namespace Models {

/// The shape that boats, their covers and the ferry share.
struct Hull {
    static constexpr float c_HalfWidth = 0.455f;
    static constexpr float c_RimHeight = 0.33f;
    static constexpr float c_DeckHeight = 0.27f;

    explicit Hull(float length);

    Outline Rim() const;
    /// The shell in slot 0, and the deck with `rows` benches in slot 1.
    void Build(MeshBuilder& mesh, int rows) const;
    /// Seats run from bow to stern, the left one of a row first.
    Vec3 SeatPosition(int seat, int rows) const;
    /// Gives `boat.model` its seats and its place for passengers, both with their origin at `origin`.
    void AddSeats(Boat& boat, int rows, Vec3 origin = c_Zero) const;
    /// The arrow on the foredeck.
    SceneObject& AddArrow(SceneObject& parent, float y = c_RimHeight) const;

    float stern, bow;
    float wellBack, wellFront;  ///< The ends of the sunken deck where passengers sit.
};

}  // namespace Models
