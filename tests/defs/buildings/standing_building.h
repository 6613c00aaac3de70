/*
 * Answers the IPlacedBuilding queries straight from public fields that a test fills in. The stat
 * and ability maps all go through one lookup that turns an absent key into 0, so a test lists only
 * the values its text needs. Nothing ties the fields together: a final value is not worked out
 * from its base value, so a test that needs both sets both.
 */
#pragma once
// A building on the board as the texts of cards and modules read it, with every value set by hand.

#include "defs/buildings/placed_building.h"
#include "engine/base/ordered_map.h"

#include <utility>

namespace quorvane::test {

class StandingBuilding : public IPlacedBuilding {
  public:
    explicit StandingBuilding(const BaseBuildingData& data) : _data(data) {}

    const BaseBuildingData& BuildingData() const override { return _data; }
    int LevelIndex() const override { return levelIndex; }
    bool HasUnits() const override { return hasUnits; }
    float FinalUnitStat(UnitStatType stat) const override { return Read(unitFinal, stat); }
    float BaseUnitStat(UnitStatType stat) const override { return Read(unitBase, stat); }
    int MaxUnitsAmount() const override { return maxUnitsAmount; }
    float FinalBuildingStat(UnitStatType stat) const override { return Read(buildingFinal, stat); }
    float BaseBuildingStat(UnitStatType stat) const override { return Read(buildingBase, stat); }
    // An empty optional equals no target type, so a building whose ability is left unset answers
    // false for every target.
    bool HasAbility(AbilityTargetType target) const override { return target == ability; }
    // The target is ignored because the ability maps are keyed by stat alone; a value comes back
    // even for a target that HasAbility denies.
    float FinalAbilityStat(AbilityTargetType, AbilityStatType stat) const override {
        return Read(abilityFinal, stat);
    }
    float BaseAbilityStat(AbilityTargetType, AbilityStatType stat) const override {
        return Read(abilityBase, stat);
    }
    std::optional<RandomUnitsAmountText> RandomUnitsAmount() const override { return randomUnitsAmount; }

    int levelIndex = 0;
    bool hasUnits = true;
    int maxUnitsAmount = 0;
    OrderedMap<UnitStatType, float> unitFinal, unitBase, buildingFinal, buildingBase;
    // The one ability the building has.
    std::optional<AbilityTargetType> ability;
    OrderedMap<AbilityStatType, float> abilityFinal, abilityBase;
    std::optional<RandomUnitsAmountText> randomUnitsAmount;

  private:
    template <class Map, class Key>
    static float Read(const Map& map, Key key) {
        const auto it = map.find(key);
        return it == map.end() ? 0.0f : it->second;
    }

    // Held by reference, so the data passed to the constructor must outlive this building.
    const BaseBuildingData& _data;
};

}  // namespace quorvane::test
