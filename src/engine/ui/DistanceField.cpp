#include "engine/ui/DistanceField.h"

#include <algorithm>
#include <cmath>

namespace {

/// Squared distances to the nearest cell whose mask is `goal`. Down the columns that takes two sweeps; along a row it
/// is the lower envelope of one parabola for each column.
std::vector<int> SquaredDistances(const std::vector<bool>& mask, Int2 size, bool goal) {
    const int count = size.x * size.y;
    const int beyond = size.x + size.y;
    std::vector<int> rises(count);
    for (int i = 0; i < count; ++i) rises[i] = mask[i] == goal ? 0 : i < size.x ? beyond : rises[i - size.x] + 1;
    for (int i = count - size.x - 1; i >= 0; --i) rises[i] = std::min(rises[i], rises[i + size.x] + 1);

    struct Parabola {
        int column;
        int from;  ///< The first x at which it is the lowest.
    };
    std::vector<int> squares(count);
    std::vector<Parabola> envelope;
    for (int row = 0; row < count; row += size.x) {
        const auto height = [&](int column, int x) {
            return (x - column) * (x - column) + rises[row + column] * rises[row + column];
        };
        envelope.clear();
        for (int column = 0; column < size.x; ++column) {
            while (!envelope.empty() &&
                   height(envelope.back().column, envelope.back().from) > height(column, envelope.back().from)) {
                envelope.pop_back();
            }
            int from = 0;
            if (!envelope.empty()) {
                const int last = envelope.back().column;
                from = 1 + (height(column, 0) - height(last, 0)) / (2 * (column - last));
            }
            if (from < size.x) envelope.push_back({column, from});
        }
        for (int x = size.x - 1; x >= 0; --x) {
            squares[row + x] = height(envelope.back().column, x);
            if (x == envelope.back().from) envelope.pop_back();
        }
    }
    return squares;
}

}  // namespace

std::vector<float> SignedDistances(const std::vector<bool>& mask, Int2 size) {
    const std::vector<int> toInside = SquaredDistances(mask, size, true);
    const std::vector<int> toOutside = SquaredDistances(mask, size, false);
    std::vector<float> distances(mask.size());
    for (std::size_t i = 0; i < mask.size(); ++i) {
        // The edge runs between cells, half a cell short of the nearest one across it.
        const float distance = std::sqrt(static_cast<float>(toInside[i] + toOutside[i])) - 0.5f;
        distances[i] = mask[i] ? distance : -distance;
    }
    return distances;
}
