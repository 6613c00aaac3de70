#pragma once
// A place on a board: x and y, each 0 to 4. Every walk over a board runs x in the outer loop and y in the
// inner one, and the neighbours of a place are always taken up, down, left, right: (x, y+1), (x, y-1),
// (x-1, y), (x+1, y), leaving out those off the board.

#include <cstddef>
#include <cstdint>
#include <functional>

namespace quorvane {

struct GridPosition {
    std::int32_t x = 0;
    std::int32_t y = 0;

    friend bool operator==(const GridPosition&, const GridPosition&) = default;
    // The board's scan order: x first, then y.
    friend auto operator<=>(const GridPosition&, const GridPosition&) = default;
};

}  // namespace quorvane

template <>
struct std::hash<quorvane::GridPosition> {
    std::size_t operator()(const quorvane::GridPosition& position) const noexcept {
        return std::hash<std::int64_t>()((static_cast<std::int64_t>(position.x) << 32) ^
                                         static_cast<std::uint32_t>(position.y));
    }
};
