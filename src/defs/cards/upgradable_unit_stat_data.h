#pragma once
// One unit stat that a card raises as it levels: a multiplier per level index, a fraction added to the
// stat (0.1 is ten per cent more). Heroes, unit cards and the cohort's stat curves all use these rows.

#include "defs/stats/stat_types.h"

#include <boost/describe/class.hpp>

#include <vector>

namespace quorvane {

class UpgradableUnitStatData {
  public:
    UpgradableUnitStatData() = default;
    UpgradableUnitStatData(UnitStatType type, std::vector<float> multipliers)
        : _unitStatType(type), _multiplierByLevel(std::move(multipliers)) {}

    UnitStatType GetUnitStatType() const { return _unitStatType; }
    const std::vector<float>& MultiplierByLevel() const { return _multiplierByLevel; }
    // The entry at min(level, count - 1), at least entry 0; 0 for an empty list.
    float GetStatMultiplierByLevel(int level) const;

  private:
    UnitStatType _unitStatType = UnitStatType::DAMAGE;
    std::vector<float> _multiplierByLevel;
    BOOST_DESCRIBE_CLASS(UpgradableUnitStatData, (), (), (), (_unitStatType, _multiplierByLevel))
};

}  // namespace quorvane
