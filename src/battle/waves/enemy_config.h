#pragma once
// The enemy roster (content/enemy_configs/): every enemy definition that a wave file may name, looked up
// by guid when a stage's waves are loaded. The guid map is built on the first lookup; a guid listed twice
// answers with its later entry.

#include "engine/content/ref.h"

#include <boost/describe/class.hpp>

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quorvane {

class UnitData;

class EnemyConfig {
  public:
    EnemyConfig() = default;
    // For tools and tests that make a roster without content.
    explicit EnemyConfig(std::vector<Ref<UnitData>> enemies) : _enemies(std::move(enemies)) {}

    const std::vector<Ref<UnitData>>& Enemies() const { return _enemies; }

    // (Re)builds the guid map from the list, in list order.
    void Initialize() const;
    // Null for a guid that is not in the roster, the empty one included.
    const UnitData* GetByGuid(std::string_view guid) const;

  private:
    std::string _folderPath = "units";  // where authors gather the roster from; the game never reads it
    std::vector<Ref<UnitData>> _enemies;
    mutable std::unordered_map<std::string, const UnitData*> _guidToEnemy;
    mutable bool _isMapBuilt = false;
    BOOST_DESCRIBE_CLASS(EnemyConfig, (), (), (), (_folderPath, _enemies))
};

}  // namespace quorvane
