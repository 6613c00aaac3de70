#include "battle/buildings/kinds/tower_building.h"

#include "battle/abilities/ability.h"
#include "battle/abilities/ability_factory.h"
#include "battle/abilities/shared_ability.h"
#include "battle/buildings/building_runtime.h"
#include "battle/buildings/kinds/ability_cooldown_indicator.h"
#include "battle/buildings/kinds/building_main_ability.h"
#include "battle/buildings/kinds/tower_building_animation.h"
#include "battle/buildings/kinds/tower_target_holder.h"
#include "battle/buildings/tower_stats.h"
#include "defs/buildings/building_data.h"
#include "engine/scene/node.h"

namespace quorvane {

TowerBuilding::TowerBuilding() = default;
TowerBuilding::~TowerBuilding() = default;

void TowerBuilding::OnCreated() {
    BaseBuilding::OnCreated();
    if (_weaponTransform == nullptr)
        _weaponTransform = GetNode().Find("Weapon");
    if (_animation == nullptr)
        _animation = GetNode().GetComponentInChildren<TowerBuildingAnimation>();
}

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
    _allyRepository = &allyRepository;
    _enemyRepository = &enemyRepository;
    _sharedAbility = std::move(sharedAbility);
    _abilityFactory = &abilityFactory;
    _side = side;
    InitializeAbility();
    if (_abilityCooldownIndicator != nullptr && _mainAbility != nullptr)
        _abilityCooldownIndicator->Initialize(*_mainAbility);
    InitializeStatChangeDisplay();
}

TowerStats& TowerBuilding::TowerStats() const {
    return Runtime().TowerStats();
}

void TowerBuilding::InitializeAbility() {
    if (_sharedAbility == nullptr)
        return;
    BuildingMainAbility made = MakeBuildingMainAbility(*this, *_sharedAbility,
                                                       {.abilityFactory = _abilityFactory,
                                                        .allyRepository = _allyRepository,
                                                        .enemyRepository = _enemyRepository,
                                                        .aimedRepository = _enemyRepository,
                                                        .weaponTransform = _weaponTransform,
                                                        .animation = _animation,
                                                        .side = _side,
                                                        .takesHeal = false});
    _targetHolder = std::move(made.targetHolder);
    _mainAbility = std::move(made.ability);
}

void TowerBuilding::Update(float /*deltaTime*/) {
    if (_mainAbility != nullptr)
        _mainAbility->Tick();
}

void TowerBuilding::SetBuildingState(BuildingState state) {
    BaseBuilding::SetBuildingState(state);
    const bool isFight = state == BuildingState::FIGHT;
    if (_abilityCooldownIndicator != nullptr)
        _abilityCooldownIndicator->SetEnabled(isFight);
    if (_mainAbility == nullptr)
        return;
    if (isFight)
        _mainAbility->Activate();
    else
        _mainAbility->Deactivate();
}

void TowerBuilding::ResetAbilityCooldown() {
    if (_mainAbility != nullptr)
        _mainAbility->Cooldown().Reset();
}

}  // namespace quorvane
