#pragma once
// The steps that turn a grid of on and off cells into a puddle's outline: a closed loop of points in the
// x-z plane, centred on the origin. Row r of the grid runs along +x, column 0 lies at the largest z.
// Each step is a pure function, so a shape depends only on the grid, the settings and the seed.

#include <glm/vec2.hpp>

#include <cstdint>
#include <vector>

namespace quorvane {

using PuddleGrid = std::vector<std::vector<bool>>;  // [row][column]
using Outline = std::vector<glm::vec2>;             // (x, z)

// The boundary that holds the grid's first boundary edge, centred and pulled inward by the padding. Other
// islands and holes are left out; cells touching only at a corner follow the first edge found.
Outline ExtractContour(const PuddleGrid& grid, float cellSize, float padding);
// Corner cutting: each pass doubles the points.
Outline Subdivide(const Outline& points, int iterations);
// Moves each point to or from the centroid along a sum of three sines round the loop, phased by the seed.
Outline AddWaves(const Outline& points, float amplitude, float frequency, std::int32_t seed);
// ceil(strength × 10) passes pulling each point towards the middle of its neighbours.
Outline Smooth(const Outline& points, float strength);

}  // namespace quorvane
