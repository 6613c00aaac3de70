#pragma once
// The battle scene's boss chest as authored (content/minigames/boss_chest/settings/): its own rune
// collection, the chest's template and the offset from where the boss fell.

#include "engine/content/ref.h"

#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>

#include <string>

namespace quorvane {

class BossChestUpgradeCollection;
class KindRegistry;
struct NodeTemplate;

class BossChestSettings {
  public:
    const std::string& Guid() const { return _guid; }
    const BossChestUpgradeCollection* Upgrades() const { return _upgrades.Get(); }
    const NodeTemplate* ChestTemplate() const { return _chestTemplate.Get(); }
    const glm::vec3& SpawnOffset() const { return _spawnOffset; }

  private:
    std::string _guid;
    Ref<BossChestUpgradeCollection> _upgrades;
    Ref<NodeTemplate> _chestTemplate;
    glm::vec3 _spawnOffset{0.0f};
    BOOST_DESCRIBE_CLASS(BossChestSettings, (), (), (), (_guid, _upgrades, _chestTemplate, _spawnOffset))
};

void RegisterBossChestKinds(KindRegistry& kinds);

}  // namespace quorvane
