/*
 * Tells what a single cell of a board is under a given outline. The cell is first folded into its
 * distances from the nearest edges and from the middle, and each outline is a test on those, which
 * makes left and right mirror each other. Outlines that also look at `cell.y` differ between top
 * and bottom.
 */
#include "levels/Outline.h"

Ground GroundAt(Outline outline, Int2 size, Int2 cell) {
    const Int2 fromEdge = glm::min(cell, size - 1 - cell);
    // 0 for the middle cell of an odd side and for the middle two of an even one.
    const Int2 fromMiddle = (size - 1) / 2 - fromEdge;
    const int fromCorner = fromEdge.x + fromEdge.y;
    const bool isMiddle = fromMiddle == Int2(0, 0);
    // Three cells across on an odd side and two on an even one, so it is centred on both.
    const bool isWideMiddle = fromMiddle.x <= size.x % 2 && fromMiddle.y <= size.y % 2;
    const int stair = size.x >= 9 ? 3 : 2;

    const auto emptyIf = [](bool condition) { return condition ? Ground::EmptyWater : Ground::Mooring; };
    const auto rockIf = [](bool condition) { return condition ? Ground::Rock : Ground::Mooring; };
    switch (outline) {
        case Outline::Full: return Ground::Mooring;
        // A `stair` of 3 empties three cells at each corner here and six for the diamond. A
        // `stair` of 2 empties one and three.
        case Outline::Rounded: return emptyIf(fromCorner < stair - 1);
        case Outline::Diamond: return emptyIf(fromCorner < stair);
        case Outline::Lagoon: return emptyIf(isWideMiddle || fromCorner == 0);
        case Outline::Arrow: return emptyIf(fromEdge.x + size.y - 1 - cell.y < (size.x - 1) / 2);
        case Outline::Islet: return rockIf(isMiddle);
        case Outline::Twins: return rockIf(fromMiddle.x == 0 && fromEdge.y == size.y / 4);
        case Outline::Ring: return isWideMiddle ? Ground::Rock : emptyIf(fromCorner < stair - 1);
        case Outline::Cove: return rockIf(fromCorner < stair - 1);
        case Outline::Bay: return rockIf(fromEdge.x + cell.y < stair);
        case Outline::Cross: return rockIf(fromEdge.x < 2 && fromEdge.y < 2);
        case Outline::Strait: return rockIf(fromEdge.x + fromMiddle.y < 2);
        case Outline::Horseshoe: return rockIf(fromMiddle.x == 0 && cell.y < size.y / 3);
        case Outline::Reef: return rockIf(fromEdge == Int2(2, 2));
    }
    return Ground::Mooring;
}
