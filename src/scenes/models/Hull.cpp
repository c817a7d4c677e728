/*
 * Holds the shape that boats and the ferry have in common, and places on it whatever depends on
 * that shape. The measures set in the constructor drive the outlines, the mesh, the seats and the
 * arrow, so changing one, as the ferry does with wellBack, moves all that follows from it.
 * SeatPosition serves both the mesh, for benches and rings, and AddSeats, for the points where
 * passengers sit, which keeps the two in line.
 */
#include "scenes/models/Hull.h"

namespace Models {

namespace {

constexpr float c_WellHalfWidth = 0.335f;
constexpr float c_SeatOffset = 0.176f;
constexpr Color c_Deck = Color::Hex(0xF6E7C6);
constexpr Color c_Bench = Color::Hex(0xE9D2A4);
constexpr Color c_SeatRing = Color::Hex(0xA8885A);

/// Mirrors the right half of an outline, given from stern to bow.
Outline Mirrored(Outline half) {
    // Goes back from bow to stern, so that the result runs once around: 8 points become 16. The
    // first half stays the right side, which the boat's cover relies on.
    for (auto i = std::ssize(half) - 1; i >= 0; --i) half.emplace_back(-half[i].x, half[i].y);
    return half;
}

/// Has a point for each point of the rim.
Outline Well(const Hull& hull) {
    // Build lofts the rim to the well point by point, so a point added to one outline has to be
    // added to the other.
    const float w = c_WellHalfWidth;
    const float back = hull.wellBack;
    const float front = hull.wellFront;
    return Mirrored({{w - 0.11f, back},
                     {w - 0.03f, back + 0.03f},
                     {w, back + 0.11f},
                     {w, front - 0.22f},
                     {w - 0.01f, front - 0.11f},
                     {w - 0.06f, front - 0.03f},
                     {w - 0.16f, front},
                     {0.04f, front}});
}

MeshPtr ArrowMesh() {
    const Outline arrow{{0.07f, -0.2f},   {0.07f, -0.02f},  {0.19f, -0.02f}, {0, 0.23f},
                        {-0.19f, -0.02f}, {-0.07f, -0.02f}, {-0.07f, -0.2f}};
    MeshBuilder mesh;
    for (const auto& [outline, color, y] :
         {std::tuple(Outset(arrow, 0.032f), Palette::c_Ink, 0.01f), std::tuple(arrow, c_White, 0.02f)}) {
        const std::vector<Vec3> p = AtHeight(outline, y);
        // The outline is not convex, so head and shaft are separate faces. The indices count on
        // Outset keeping the order of the points.
        mesh.SetColor(color).Face({p[2], p[4], p[3]}).Face({p[0], p[6], p[5], p[1]});
    }
    return mesh.Build();
}

MeshPtr MarkerMesh() {
    // A little wider on both sides than the dark ring in the deck, and above it, so that a shown
    // marker covers that ring.
    return MeshBuilder()
        .Lathe(c_Zero,
               {{0.148f, 0.03f, c_White.Darker(0.55f)},
                {0.115f, 0.04f, c_White.Darker(0.15f)},
                {0.085f, 0.03f, c_White.Darker(0.35f)}},
               12)
        .Build();
}

}  // namespace

// Length 2 gives a stern at -0.94, a bow at 0.98 and a well from -0.75 to 0.28. The well is
// derived from stern and bow, so those two must be declared first in the class.
Hull::Hull(float length)
    : stern(0.06f - length / 2), bow(length / 2 - 0.02f), wellBack(stern + 0.19f), wellFront(bow - 0.7f) {}

Outline Hull::Rim() const {
    const float w = c_HalfWidth;
    return Mirrored({{w - 0.19f, stern},
                     {w - 0.06f, stern + 0.05f},
                     {w, stern + 0.2f},
                     {w, bow - 0.88f},
                     {w - 0.03f, bow - 0.62f},
                     {w - 0.12f, bow - 0.37f},
                     {w - 0.25f, bow - 0.16f},
                     {0.05f, bow}});
}

void Hull::Build(MeshBuilder& mesh, int rows) const {
    const Outline rim = Rim();
    const Outline well = Well(*this);
    // Starts from a single point under the keel, repeated to match the rim, which closes the
    // bottom. From there the skin goes up to the rim and inward to the well's edge. This is all of
    // slot 0, the part that boats paint.
    mesh.SetSlot(0).SetColor(c_White).Loft({{std::vector<Vec3>(rim.size(), {0, -0.2f, 0}), c_White.Darker(0.4f)},
                                            {AtHeight(Outset(rim, -0.06f), -0.14f), c_White.Darker(0.3f)},
                                            {AtHeight(rim, c_RimHeight - 0.09f), c_White.Darker(0.06f)},
                                            {AtHeight(Outset(rim, -0.045f), c_RimHeight)},
                                            {AtHeight(well, c_RimHeight)}});
    mesh.SetSlot(1).Sweep(well, {{0, c_RimHeight, c_Bench.Darker(0.3f)}, {-0.012f, c_DeckHeight, c_Bench}});
    // A deck a shade deeper than paper, against which the palest passengers still stand out.
    mesh.SetColor(c_Deck).Fill(well, c_DeckHeight).SetColor(c_Bench);
    for (int row = 0; row < rows; ++row) {
        // Stretches a square of half-size 1 to the well's width and a depth of 0.24. The bench
        // lies 0.004 over the deck, so that the two surfaces don't coincide.
        const Frame bench(mesh, {0, 0, SeatPosition(2 * row, rows).z}, c_NoRotation, {c_WellHalfWidth, 1, 0.12f});
        mesh.Face(AtHeight({{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}, c_DeckHeight + 0.004f));
    }
    // A dark ring on every seat, so that an empty one shows at a glance; a passenger covers it.
    for (int seat = 0; seat < 2 * rows; ++seat) {
        const Frame ring(mesh, SeatPosition(seat, rows) + c_Up * 0.002f);
        mesh.Lathe(c_Zero, {{0.135f, 0, c_SeatRing}, {0.095f, 0, c_SeatRing}}, 8);
    }
}

// Seats count from the bow in pairs, even ones at negative x. In a boat with 2 rows seat 3 is in
// row 1, so `along` is 0.75, and with the well of length 2 its z is about -0.49.
Vec3 Hull::SeatPosition(int seat, int rows) const {
    const float along = (seat / 2 + 0.5f) / rows;
    return {seat % 2 ? c_SeatOffset : -c_SeatOffset, c_DeckHeight + 0.01f, Lerp(wellFront, wellBack, along)};
}

void Hull::AddSeats(Boat& boat, int rows, Vec3 origin) const {
    static const MeshPtr s_Marker = MarkerMesh();
    boat.seatsParent = &AddPoint(*boat.model, "Seats", origin);
    boat.passengersParent = &AddPoint(*boat.model, "Passengers", origin);
    for (int seat = 0; seat < 2 * rows; ++seat) {
        // Taking the origin off again leaves the seat in the same place on the model, wherever the
        // parent stands.
        SceneObject& point = AddPoint(*boat.seatsParent, "Seat", SeatPosition(seat, rows) - origin);
        MeshRenderer& marker = AddPart(point, "Marker", s_Marker, {Glossy()});
        marker.Object().SetActive(false);
        boat.seats.push_back({&point, &marker.Object()});
        boat.paint.secondary.push_back({&marker});
    }
}

SceneObject& Hull::AddArrow(SceneObject& parent, float y) const {
    static const MeshPtr s_Arrow = ArrowMesh();
    // The arrow reaches 0.2 back and 0.23 forward of this point, which keeps it on the foredeck,
    // between the well's front at bow - 0.7 and the bow.
    return AddPart(parent, "Arrow", s_Arrow, {Matt()}, {0, y, bow - 0.41f}).Object();
}

}  // namespace Models
