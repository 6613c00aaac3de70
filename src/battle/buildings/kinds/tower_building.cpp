/*
 * Joins a tower's main ability to its cooldown ring and switches the two together. The ring is
 * looked up among the child components, bound to the ability during construction, and toggled by
 * the building state. Binding happens once, inside Construct, so the ring must have been found by
 * then to follow the ability.
 */
#include "battle/buildings/kinds/tower_building.h"

#include "battle/abilities/ability.h"
#include "battle/abilities/shared_ability.h"
#include "battle/buildings/kinds/ability_cooldown_indicator.h"
#include "defs/buildings/building_data.h"
#include "engine/scene/node.h"

namespace quorvane {

void TowerBuilding::LinkUIComponents() {
    BaseBuilding::LinkUIComponents();
    if (_abilityCooldownIndicator == nullptr)
        _abilityCooldownIndicator = GetNode().GetComponentInChildren<IAbilityCooldownIndicator>();
}

void TowerBuilding::Construct(const quorvane::TowerBuildingData& data,
                              std::unique_ptr<BuildingRuntime> runtime, UnitRepository& allyRepository,
                              UnitRepository& enemyRepository,
                              std::unique_ptr<quorvane::SharedAbility> sharedAbility,
                              AbilityFactory& abilityFactory, UnitType side) {
    BaseBuilding::Construct(data, std::move(runtime));
    _towerBuildingData = &data;
    ConstructMainAbility(allyRepository, enemyRepository, std::move(sharedAbility), abilityFactory, side,
                         MainAbilityAim::OtherSide);
    // Either may be missing, a ring in the template or an ability on the card, and then nothing is
    // bound.
    if (_abilityCooldownIndicator != nullptr && MainAbility() != nullptr)
        _abilityCooldownIndicator->Initialize(*MainAbility());
    InitializeStatChangeDisplay();
}

void TowerBuilding::SetBuildingState(BuildingState state) {
    BaseBuilding::SetBuildingState(state);
    // FIGHT is the one state that turns both on; any other turns both off.
    const bool isFight = state == BuildingState::FIGHT;
    if (_abilityCooldownIndicator != nullptr)
        _abilityCooldownIndicator->SetEnabled(isFight);
    SetMainAbilityActive(isFight);
}

}  // namespace quorvane
