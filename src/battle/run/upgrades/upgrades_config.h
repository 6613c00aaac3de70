#pragma once
// The run-wide settings of in-run upgrades (content/upgrades_configs/): the highest level a building can
// reach, and the add-coins card that fills every place of an offer the pool cannot fill and answers a
// random draw from an empty pool.

#include "defs/upgrades/building_upgrades.h"
#include "engine/content/ref.h"

#include <boost/describe/class.hpp>

#include <cstdint>

namespace quorvane {

class UpgradesConfig {
  public:
    std::int32_t MaxBuildingLevelIndex() const { return _maxBuildingLevelIndex; }
    // Null while unset; the content rules require it.
    const RewardUpgrade* AddCoinsUpgrade() const { return _addCoinsUpgrade.Get(); }

  private:
    std::int32_t _maxBuildingLevelIndex = 2;
    Ref<RewardUpgrade> _addCoinsUpgrade;
    BOOST_DESCRIBE_CLASS(UpgradesConfig, (), (), (), (_maxBuildingLevelIndex, _addCoinsUpgrade))
};

}  // namespace quorvane
