#pragma once
// A tower: a building that fights through one ability of its own, made for it alone from its card's main
// ability. It keeps a target holder on the other side, ticks the ability every frame it is in play and has
// it active only while the board fights; the board's TowerUpdateIterator re-targets it. A card without a
// main ability gives a tower with no ability, no target holder and no ring, which simply stands.

#include "battle/buildings/kinds/main_ability_building.h"

#include <memory>

namespace quorvane {

class IAbilityCooldownIndicator;
class TowerBuildingData;

class TowerBuilding : public MainAbilityBuilding {
  public:
    void Construct(const TowerBuildingData& data, std::unique_ptr<BuildingRuntime> runtime,
                   UnitRepository& allyRepository, UnitRepository& enemyRepository,
                   std::unique_ptr<quorvane::SharedAbility> sharedAbility, AbilityFactory& abilityFactory,
                   UnitType side);

    void LinkUIComponents() override;
    void SetBuildingState(BuildingState state) override;

    const quorvane::TowerBuildingData* TowerBuildingData() const { return _towerBuildingData; }

  private:
    IAbilityCooldownIndicator* _abilityCooldownIndicator = nullptr;
    const quorvane::TowerBuildingData* _towerBuildingData = nullptr;
    BOOST_DESCRIBE_CLASS(TowerBuilding, (MainAbilityBuilding), (), (), ())
};

}  // namespace quorvane
