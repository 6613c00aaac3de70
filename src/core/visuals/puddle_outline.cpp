/*
 * Walks the border of the active cells into one closed loop of points, then reshapes that loop.
 * ExtractContour is the step that reads the grid: it collects directed edges, chains them, centres
 * the result and insets it. Subdivide, AddWaves and Smooth each take a loop and return a new one,
 * so they can be combined freely. In all of them the last point joins the first without being
 * repeated.
 */
#include "core/visuals/puddle_outline.h"

#include "core/random/seeded_random.h"
#include "engine/base/numbers.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <utility>

namespace quorvane {
namespace {

// Grid vertices are kept as whole thousandths, so that the edges of neighbouring cells meet exactly.
using Vertex = std::pair<std::int32_t, std::int32_t>;
using Edge = std::pair<Vertex, Vertex>;

Vertex ToVertex(float x, float z) {
    return {RoundToInt(x * 1000.0), RoundToInt(z * 1000.0)};
}
glm::vec2 ToPoint(const Vertex& v) {
    return {v.first / 1000.0f, v.second / 1000.0f};
}

// Anything beyond the grid counts as off, so cells at its rim get border edges too. Rows may
// differ in length.
bool IsActive(const PuddleGrid& grid, int row, int col) {
    if (row < 0 || row >= static_cast<int>(grid.size()))
        return false;
    return col >= 0 && col < static_cast<int>(grid[row].size()) && grid[row][col];
}

// Edges run round each cell in the order A, D, E, B, with the cell on the same side of each, so
// that one edge ends where the next begins. A side shared by two active cells gives no edge.
std::vector<Edge> BoundaryEdges(const PuddleGrid& grid, float c) {
    std::vector<Edge> edges;
    for (int r = 0; r < static_cast<int>(grid.size()); ++r) {
        const int columns = static_cast<int>(grid[r].size());
        for (int k = 0; k < columns; ++k) {
            if (!grid[r][k])
                continue;
            // z is measured from the row's own last column: with three columns of size 1, column 0
            // spans 2 to 3 and column 2 spans 0 to 1.
            const auto C = static_cast<float>(columns);
            const Vertex A = ToVertex(c * r, c * (C - k - 1)), B = ToVertex(c * (r + 1), c * (C - k - 1));
            const Vertex D = ToVertex(c * r, c * (C - k)), E = ToVertex(c * (r + 1), c * (C - k));
            if (!IsActive(grid, r - 1, k))
                edges.push_back({A, D});
            if (!IsActive(grid, r + 1, k))
                edges.push_back({E, B});
            if (!IsActive(grid, r, k - 1))
                edges.push_back({D, E});
            if (!IsActive(grid, r, k + 1))
                edges.push_back({B, A});
        }
    }
    return edges;
}

Outline TraceLoop(const std::vector<Edge>& edges) {
    Outline points;
    if (edges.empty())
        return points;
    // A vertex where two cells touch only at a corner has two edges leaving it, hence a queue and
    // not a single value.
    std::map<Vertex, std::deque<Vertex>> outgoing;  // looked up only; collection order is kept per vertex
    for (const auto& [from, to] : edges)
        outgoing[from].push_back(to);
    const Vertex start = edges.front().first;
    Vertex current = start;
    // Each turn uses up one edge, so the edge count bounds the walk even if it never comes back to
    // the start.
    for (std::size_t step = 0; step <= edges.size(); ++step) {
        points.push_back(ToPoint(current));
        auto found = outgoing.find(current);
        if (found == outgoing.end() || found->second.empty())
            break;
        const Vertex next = found->second.front();
        found->second.pop_front();
        // Stopping before the start is added again keeps the closing point from appearing twice.
        if (next == start)
            break;
        current = next;
    }
    return points;
}

glm::vec2 Direction(glm::vec2 from, glm::vec2 to) {
    const glm::vec2 d = to - from;
    const float length = glm::length(d);
    // Points that nearly coincide have no usable direction; zero avoids dividing by a tiny length.
    return length < 1e-5f ? glm::vec2(0.0f) : d / length;
}

Outline Inset(const Outline& points, float padding) {
    const std::size_t n = points.size();
    // The sign of the area tells which way the loop runs. The unit square (0,0), (0,1), (1,1),
    // (1,0) gives +1, so side is -1 and the edge heading towards +z gets the normal (1,0), which
    // points inward.
    float area = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const glm::vec2 p = points[i], q = points[(i + 1) % n];
        area += (q.x - p.x) * (p.y + q.y);
    }
    area *= 0.5f;
    const float side = area > 0 ? -1.0f : 1.0f;
    Outline moved(n);
    for (std::size_t i = 0; i < n; ++i) {
        const glm::vec2 previous = points[(i + n - 1) % n], p = points[i], next = points[(i + 1) % n];
        const glm::vec2 d1 = Direction(previous, p), d2 = Direction(p, next);
        const glm::vec2 k1 = side * glm::vec2(-d1.y, d1.x), k2 = side * glm::vec2(-d2.y, d2.x);
        glm::vec2 normal = k1 + k2;
        const float length = glm::length(normal);
        normal = length <= 1e-5f ? glm::vec2(0.0f) : normal / length;
        const float along = glm::dot(normal, k1);
        // Dividing by the cosine of half the turn moves both adjoining edges in by the full
        // padding. At a right angle with padding 0.1 the step is 0.1 / 0.707 = 0.141, which takes
        // the corner (0,0) to (0.1,0.1). The threshold keeps a very sharp corner from being thrown
        // far away.
        const float step = along > 0.01f ? padding / along : padding;
        moved[i] = p + normal * step;
    }
    return moved;
}

}  // namespace

Outline ExtractContour(const PuddleGrid& grid, float cellSize, float padding) {
    Outline points = TraceLoop(BoundaryEdges(grid, cellSize));
    if (points.empty())
        return points;
    glm::vec2 low = points.front(), high = points.front();
    for (const glm::vec2& p : points)
        low = glm::min(low, p), high = glm::max(high, p);
    // The middle of the bounding box, not the mean of the points, so a side split into many points
    // does not pull the centre towards it.
    const glm::vec2 centre = (low + high) * 0.5f;
    for (glm::vec2& p : points)
        p -= centre;
    if (padding > 0 && points.size() > 2)
        points = Inset(points, padding);
    return points;
}

Outline Subdivide(const Outline& points, int iterations) {
    Outline result = points;
    for (int pass = 0; pass < iterations && !result.empty(); ++pass) {
        Outline next;
        next.reserve(result.size() * 2);
        for (std::size_t i = 0; i < result.size(); ++i) {
            const glm::vec2 p = result[i], q = result[(i + 1) % result.size()];
            // Only the quarter points of each side are kept and the corners go: a side from (0,0)
            // to (4,0) leaves (1,0) and (3,0). Four points become 16 after two passes.
            next.push_back(p + (q - p) * 0.25f);
            next.push_back(p + (q - p) * 0.75f);
        }
        result = std::move(next);
    }
    return result;
}

Outline AddWaves(const Outline& points, float amplitude, float frequency, std::int32_t seed) {
    if (points.empty())
        return points;
    SeededRandom random(seed);
    float phases[3];
    for (float& phase : phases)
        phase = static_cast<float>(random.Sample()) * glm::two_pi<float>();
    glm::vec2 centroid(0.0f);
    for (const glm::vec2& p : points)
        centroid += p;
    centroid /= static_cast<float>(points.size());

    // The phase follows the distance walked, not the point index, so unevenly spaced points still
    // get even waves. The perimeter adds the closing side, which along leaves out.
    std::vector<float> along(points.size(), 0.0f);
    for (std::size_t i = 1; i < points.size(); ++i)
        along[i] = along[i - 1] + glm::length(points[i] - points[i - 1]);
    const float perimeter = along.back() + glm::length(points.front() - points.back());

    Outline result = points;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const glm::vec2 v = points[i] - centroid;
        const float distance = glm::length(v);
        // A point on the centroid has no outward direction and stays where it is.
        if (distance < 0.001f)
            continue;
        const float w = perimeter <= 0.001f ? 0.0f : along[i] / perimeter;
        float wave = 0;
        // With frequency 3 the sines make 3, 6 and 9 waves round the loop at weights 1, 0.5 and
        // 0.25. Dividing by their sum, 1.75, keeps the shift within the amplitude. A whole
        // frequency makes the waves meet where the loop closes.
        for (int k = 0; k < 3; ++k)
            wave += std::pow(0.5f, static_cast<float>(k)) *
                    std::sin(w * glm::two_pi<float>() * frequency * static_cast<float>(k + 1) + phases[k]);
        wave /= 1.75f;
        result[i] = points[i] + v / distance * (wave * amplitude);
    }
    return result;
}

Outline Smooth(const Outline& points, float strength) {
    if (strength < 0.001f || points.empty())
        return points;
    // Strength sets both the number of passes and the pull of each: 0.5 gives 5 passes moving
    // halfway, 2 gives 20 passes moving all the way.
    const int passes = static_cast<int>(std::ceil(strength * 10.0f));
    const float factor = std::clamp(strength, 0.0f, 1.0f);
    Outline result = points;
    const std::size_t n = result.size();
    for (int pass = 0; pass < passes; ++pass) {
        // Each pass writes to a new loop, so that a point never reads a neighbour already moved in
        // the same pass.
        Outline next(n);
        for (std::size_t i = 0; i < n; ++i) {
            const glm::vec2 a = result[(i + n - 1) % n], p = result[i], b = result[(i + 1) % n];
            next[i] = p + factor * ((a + b) * 0.5f - p);
        }
        result = std::move(next);
    }
    return result;
}

}  // namespace quorvane
