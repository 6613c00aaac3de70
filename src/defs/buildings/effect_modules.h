#pragma once
// The building upgrade modules that change a building otherwise than by a stat: a fight-start buff of its
// units and one ability, a level, and the range of a random units count.

#include "core/sound/sound_data.h"
#include "defs/abilities/ability_types.h"
#include "defs/buildings/building_upgrade_module.h"
#include "engine/content/asset_names.h"

#include <cstdint>
#include <vector>

namespace quorvane {

// While a fight starts, the building's units and one of its abilities take a share of their base stats
// more, for a while. A building holds each such module once.
class FightStartBuffBuildingUpgradeModule : public BaseBuildingUpgradeModule,
                                            public IGlobalBuildingUpgradeModule {
  public:
    const std::string& Title() const { return _title; }
    const SpriteName& Icon() const { return _icon; }
    const std::optional<SoundData>& StartSound() const { return _startSound; }
    float Duration() const { return _duration; }
    // Base stat multiplier added while active: 1 = +100% of base.
    float StatMultiplier() const { return _statMultiplier; }
    const std::vector<UnitStatType>& UnitStats() const { return _unitStats; }
    AbilityTargetType TargetAbility() const { return _targetAbility; }
    const std::vector<AbilityStatType>& AbilityStats() const { return _abilityStats; }
    std::string GetDescription() const override { return _description; }
    std::string GetShortDescription(const IPlacedBuilding&) const override { return _description; }
    std::string GetLongDescription(const IPlacedBuilding&) const override { return _description; }

  private:
    std::string _title;
    SpriteName _icon;
    std::optional<SoundData> _startSound;
    float _duration = 5;
    float _statMultiplier = 1;
    std::vector<UnitStatType> _unitStats{UnitStatType::HP, UnitStatType::DAMAGE, UnitStatType::SPEED};
    AbilityTargetType _targetAbility = AbilityTargetType::MAIN;
    std::vector<AbilityStatType> _abilityStats{AbilityStatType::ATTACK_SPEED};
    std::string _description;
    BOOST_DESCRIBE_CLASS(FightStartBuffBuildingUpgradeModule, (BaseBuildingUpgradeModule), (), (),
                         (_title, _icon, _startSound, _duration, _statMultiplier, _unitStats, _targetAbility,
                          _abilityStats, _description))
};

// Raises the building to its next level, while it has one.
class LevelUpBuildingUpgradeModule : public BaseBuildingUpgradeModule {
  public:
    std::string GetDescription() const override { return "Level Up"; }
    // "Lv. 3" on a building at level 2: the level it would reach.
    std::string GetShortDescription(const IPlacedBuilding& building) const override;
    // "Level Up: Lv. 2 -> Lv. 3"
    std::string GetLongDescription(const IPlacedBuilding& building) const override;
    BOOST_DESCRIBE_CLASS(LevelUpBuildingUpgradeModule, (BaseBuildingUpgradeModule), (), (), ())
};

// The range of a random units count; meaningless for a fixed count.
class UnitsAmountRangeBuildingUpgradeModule : public BaseBuildingUpgradeModule {
  public:
    std::int32_t MinUnitsAmount() const { return _minUnitsAmount; }
    std::int32_t MaxUnitsAmount() const { return _maxUnitsAmount; }
    // "2-4"
    std::string RangeText() const;
    std::string GetDescription() const override;
    std::string GetShortDescription(const IPlacedBuilding&) const override { return GetDescription(); }
    // With a random count: its range now, and the range after the module with the same bonus.
    std::string GetLongDescription(const IPlacedBuilding& building) const override;
    bool WouldHaveEffect(const BaseBuildingData& card) const override;

  private:
    std::int32_t _minUnitsAmount = 1;
    std::int32_t _maxUnitsAmount = 1;
    BOOST_DESCRIBE_CLASS(UnitsAmountRangeBuildingUpgradeModule, (BaseBuildingUpgradeModule), (), (),
                         (_minUnitsAmount, _maxUnitsAmount))
};

}  // namespace quorvane
