#pragma once
// Laying the formations out as a scene rather than as numbers: a layout template
// (content/templates/spawn_patterns/) holds a SlotGridSpawnPatterns node whose patterns are nodes with a
// marker child per unit, placed where that unit of the group stands. The developer command
// `--save-spawn-patterns` clones it and saves the markers' positions into the pattern settings
// (content/spawn_patterns/); the running game only ever reads the settings.
//
// SlotGridSpawnPoint marks a slot of a board by its grid position; the board's slots carry one each, made
// with the board, and the board's unit spawner indexes them by position.

#include "engine/scene/component.h"

#include <boost/describe/class.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <string>
#include <vector>

namespace quorvane {

class ComponentRegistry;
class Node;
class SlotGridSpawnPatternsSettings;

class SlotGridSpawnPoint : public Component {
  public:
    SlotGridSpawnPoint() = default;
    explicit SlotGridSpawnPoint(glm::ivec2 gridPosition) : _gridPosition(gridPosition) {}

    glm::ivec2 GridPosition() const { return _gridPosition; }
    glm::vec3 WorldPosition() const;

  private:
    glm::ivec2 _gridPosition{0, 0};
    BOOST_DESCRIBE_CLASS(SlotGridSpawnPoint, (Component), (), (), (_gridPosition))
};

// One formation: its markers, named by path below its node, in spawn order; none named means its children
// in order.
class SlotGridSpawnPattern : public Component {
  public:
    void OnCreated() override;

    // The markers' world positions, in order.
    std::vector<glm::vec3> GetSpawnPoints() const;
    // A marker's local position, its offset in the group; the zero vector past the list.
    glm::vec3 GetPointPosition(int index) const;
    int PointsCount() const { return static_cast<int>(_points.size()); }

  private:
    std::vector<std::string> _spawnPoints;
    std::vector<Node*> _points;
    BOOST_DESCRIBE_CLASS(SlotGridSpawnPattern, (Component), (), (), (_spawnPoints))
};

// Every formation of the layout, entry n - 1 for a group of n: its patterns named by path below its node,
// or its children that carry one, in order; and the guid of the settings it is saved into.
class SlotGridSpawnPatterns : public Component {
  public:
    void OnCreated() override;

    const std::string& Settings() const { return _settings; }
    const std::vector<SlotGridSpawnPattern*>& Patterns() const { return _patterns; }
    // Why the layout cannot make formations, one line each; none when it can: a pattern for every group
    // size from one up, pattern n with exactly n markers, and no two markers of a pattern on one spot.
    std::vector<std::string> Problems() const;
    // Replaces the settings' formations with the markers' positions; false, changing nothing, when the
    // layout has problems.
    bool SavePatternsToSettings(SlotGridSpawnPatternsSettings& settings) const;

  private:
    std::vector<std::string> _spawnPatterns;
    std::string _settings;
    std::vector<SlotGridSpawnPattern*> _patterns;
    std::vector<std::string> _missing;  // named patterns that the node does not have
    BOOST_DESCRIBE_CLASS(SlotGridSpawnPatterns, (Component), (), (), (_spawnPatterns, _settings))
};

void RegisterSpawnLayoutComponents(ComponentRegistry& components);

}  // namespace quorvane
