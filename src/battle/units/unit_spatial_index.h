#pragma once
// Where one side's units stood when it was built, bucketed by cells of the ground, so that the nearest
// unit within a range is found by looking round the point instead of at every unit.
//
// Re-targeting asks this of every unit about once a second, and with a thousand units a side the scans
// were most of a frame. The answer is the one a scan of the list would give: the nearest accepted unit,
// ties going to the one earlier in the list. It holds only while nobody moves, comes or goes, which the
// repository that owns it sees to. The search walks square rings of cells out from the point's cell and
// stops once the ring's inner edge lies beyond both the range and the nearest unit found.

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace quorvane {

class BaseUnit;

class UnitSpatialIndex {
  public:
    void Build(const std::vector<BaseUnit*>& units);
    void Clear() { _built = false; }
    bool IsBuilt() const { return _built; }

    // The nearest accepted unit at a distance within the range (up to it when inclusive), or null.
    template <class Accept>
    BaseUnit* Closest(const glm::vec3& position, float range, bool inclusive, Accept&& accept) const;

  private:
    struct Entry {
        glm::vec3 position;
        std::uint32_t order;  // in the list it was built from
        BaseUnit* unit;
    };
    struct Square {
        int x0, z0, x1, z1;
    };
    int ColumnOf(float x) const;
    int RowOf(float z) const;
    // How near the point a unit in a cell outside the square can be.
    float GapOutside(const glm::vec2& point, const Square& square) const;

    bool _built = false;
    glm::vec2 _min{0.0f};
    float _cellSize = 1;
    int _columns = 1;
    int _rows = 1;
    std::vector<std::uint32_t> _starts;  // per cell, into _entries, and one past the last
    std::vector<Entry> _entries;         // by cell, and in list order within one
    // Room for the next build, kept so that building every frame allocates nothing.
    std::vector<Entry> _sorted;
    std::vector<std::uint32_t> _cellOf;
    std::vector<std::uint32_t> _next;
};

template <class Accept>
BaseUnit* UnitSpatialIndex::Closest(const glm::vec3& position, float range, bool inclusive,
                                    Accept&& accept) const {
    if (!(range >= 0) || _entries.empty())
        return nullptr;
    // The same tests, in the same arithmetic, as a scan of the list.
    const float reach2 = range * range * 1.0001f + 1e-6f;
    const Entry* best = nullptr;
    float bestDistance = 0;
    auto visitCell = [&](int x, int z) {
        if (x < 0 || x >= _columns)
            return;
        const int cell = z * _columns + x;
        for (std::uint32_t at = _starts[cell]; at < _starts[cell + 1]; ++at) {
            const Entry& entry = _entries[at];
            const glm::vec3 offset = entry.position - position;
            if (glm::dot(offset, offset) > reach2)
                continue;
            const float distance = glm::length(offset);
            if (inclusive ? !(distance <= range) : !(distance < range))
                continue;
            if (best != nullptr &&
                (distance > bestDistance || (distance == bestDistance && entry.order > best->order)))
                continue;
            if (!accept(*entry.unit))
                continue;
            best = &entry;
            bestDistance = distance;
        }
    };
    const glm::vec2 point{position.x, position.z};
    const int column = ColumnOf(point.x);
    const int row = RowOf(point.y);
    // A little slack, so that rounding at the edges of cells never stops the search a ring early.
    auto beyond = [](float gap, float distance) { return gap > distance * 1.001f + 1e-3f; };
    for (int ring = 0;; ++ring) {
        const Square square{column - ring, row - ring, column + ring, row + ring};
        for (int z = std::max(square.z0, 0); z <= std::min(square.z1, _rows - 1); ++z) {
            if (z == square.z0 || z == square.z1) {
                for (int x = std::max(square.x0, 0); x <= std::min(square.x1, _columns - 1); ++x)
                    visitCell(x, z);
            } else {
                // The inside of the ring was searched at the rings before.
                visitCell(square.x0, z);
                visitCell(square.x1, z);
            }
        }
        if (square.x0 <= 0 && square.z0 <= 0 && square.x1 >= _columns - 1 && square.z1 >= _rows - 1)
            break;
        const float gap = GapOutside(point, square);
        if (beyond(gap, range) || (best != nullptr && beyond(gap, bestDistance)))
            break;
    }
    return best ? best->unit : nullptr;
}

}  // namespace quorvane
