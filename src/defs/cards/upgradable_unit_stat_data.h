#pragma once
// One stat curve of a card: the fraction that a unit stat grows by at each level index of the card. Unit
// cards, hero cards and cohort A's curves per rarity all author their rows this way.

#include "defs/stats/stat_types.h"

#include <boost/describe/class.hpp>

#include <vector>

namespace quorvane {

class UpgradableUnitStatData {
  public:
    UpgradableUnitStatData() = default;
    UpgradableUnitStatData(quorvane::UnitStatType statType, std::vector<float> multiplierByLevel)
        : _unitStatType(statType), _multiplierByLevel(std::move(multiplierByLevel)) {}

    quorvane::UnitStatType UnitStatType() const { return _unitStatType; }
    const std::vector<float>& MultiplierByLevel() const { return _multiplierByLevel; }
    // Levels past the curve repeat its last entry; an empty curve reads 0.
    float GetStatMultiplierByLevel(int level) const;

  private:
    quorvane::UnitStatType _unitStatType = quorvane::UnitStatType::HP;
    std::vector<float> _multiplierByLevel;
    BOOST_DESCRIBE_CLASS(UpgradableUnitStatData, (), (), (), (_unitStatType, _multiplierByLevel))
};

}  // namespace quorvane
