/*
 * Turns the nodes of a layout scene into lists of marker positions and copies them into the
 * pattern settings. A pattern resolves its markers in OnCreated and the patterns node collects its
 * patterns in its own, so both must have run before Problems or SavePatternsToSettings can judge
 * the layout. The nodes found there are kept as pointers, and positions are read from them at each
 * call.
 */
#include "battle/spawning/slot_grid_spawn_layout.h"

#include "battle/waves/slot_grid_spawn_patterns_settings.h"
#include "engine/content/component_binding.h"
#include "engine/scene/node.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>

namespace quorvane {
namespace {

// Markers closer than this stand on one spot, and two units there would only push each other apart.
constexpr float kSameSpot = 0.05f;

}  // namespace

glm::vec3 SlotGridSpawnPoint::WorldPosition() const {
    return GetNode().WorldPosition();
}

void SlotGridSpawnPattern::OnCreated() {
    // Emptied first, so that a second call does not list the markers twice.
    _points.clear();
    if (_spawnPoints.empty()) {
        for (std::size_t i = 0; i < GetNode().ChildCount(); ++i)
            _points.push_back(&GetNode().Child(i));
        return;
    }
    // A path that finds no node is kept as null, so the count and the indices of later markers
    // still match the authored list.
    for (const std::string& path : _spawnPoints)
        _points.push_back(GetNode().Find(path));
}

std::vector<glm::vec3> SlotGridSpawnPattern::GetSpawnPoints() const {
    std::vector<glm::vec3> points;
    points.reserve(_points.size());
    // An unresolved marker falls back to the pattern's own position, which keeps one entry per
    // listed marker.
    for (const Node* point : _points)
        points.push_back(point != nullptr ? point->WorldPosition() : GetNode().WorldPosition());
    return points;
}

glm::vec3 SlotGridSpawnPattern::GetPointPosition(int index) const {
    // The range test comes first, so the null test never indexes outside the list.
    if (index < 0 || index >= PointsCount() || _points[static_cast<std::size_t>(index)] == nullptr)
        return glm::vec3(0.0f);
    return _points[static_cast<std::size_t>(index)]->LocalPosition();
}

void SlotGridSpawnPatterns::OnCreated() {
    _patterns.clear();
    _missing.clear();
    if (_spawnPatterns.empty()) {
        // Children without the component are passed over silently; only a named path that fails is
        // recorded in _missing.
        for (std::size_t i = 0; i < GetNode().ChildCount(); ++i)
            if (auto* pattern = GetNode().Child(i).GetComponent<SlotGridSpawnPattern>())
                _patterns.push_back(pattern);
        return;
    }
    for (const std::string& path : _spawnPatterns) {
        Node* node = GetNode().Find(path);
        auto* pattern = node != nullptr ? node->GetComponent<SlotGridSpawnPattern>() : nullptr;
        if (pattern != nullptr)
            _patterns.push_back(pattern);
        else
            _missing.push_back(path);
    }
}

std::vector<std::string> SlotGridSpawnPatterns::Problems() const {
    std::vector<std::string> problems;
    // A missing pattern leaves no gap in _patterns, so later ones move down: with the second of
    // three missing, the third is checked as a group of 2 and its 3 markers are reported as well.
    for (const std::string& path : _missing)
        problems.push_back(fmt::format("pattern {} is not a node with a SlotGridSpawnPattern", path));
    if (_patterns.empty())
        problems.emplace_back("the layout has no patterns");
    for (std::size_t i = 0; i < _patterns.size(); ++i) {
        const SlotGridSpawnPattern& pattern = *_patterns[i];
        const std::string name = pattern.GetNode().Name();
        if (pattern.PointsCount() != static_cast<int>(i) + 1) {
            problems.push_back(
                fmt::format("pattern {} ({}) is the formation of a group of {} but has {} markers", i + 1,
                            name, i + 1, pattern.PointsCount()));
            // A wrong count already rules the pattern out, so its markers are not compared.
            continue;
        }
        // Starting b after a compares each pair once: three markers give 1-2, 1-3 and 2-3.
        for (int a = 0; a < pattern.PointsCount(); ++a)
            for (int b = a + 1; b < pattern.PointsCount(); ++b)
                if (glm::distance(pattern.GetPointPosition(a), pattern.GetPointPosition(b)) < kSameSpot)
                    problems.push_back(fmt::format("pattern {} ({}): markers {} and {} stand on one spot",
                                                   i + 1, name, a + 1, b + 1));
    }
    return problems;
}

bool SlotGridSpawnPatterns::SavePatternsToSettings(SlotGridSpawnPatternsSettings& settings) const {
    if (!Problems().empty())
        return false;
    std::vector<SlotGridSpawnPositions> patterns;
    patterns.reserve(_patterns.size());
    for (const SlotGridSpawnPattern* pattern : _patterns) {
        std::vector<glm::vec3> positions;
        // Local positions are saved, so moving the pattern's node in the scene does not change its
        // formation.
        for (int i = 0; i < pattern->PointsCount(); ++i)
            positions.push_back(pattern->GetPointPosition(i));
        patterns.emplace_back(std::move(positions));
    }
    settings.SetSpawnPatterns(std::move(patterns));
    return true;
}

void RegisterSpawnLayoutComponents(ComponentRegistry& components) {
    components.Register<SlotGridSpawnPattern>().Register<SlotGridSpawnPatterns>();
}

}  // namespace quorvane
