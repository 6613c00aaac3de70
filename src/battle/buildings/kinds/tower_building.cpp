#include "battle/buildings/kinds/tower_building.h"

#include "battle/abilities/ability.h"
#include "battle/abilities/ability_factory.h"
#include "battle/abilities/shared_ability.h"
#include "battle/buildings/building_runtime.h"
#include "battle/buildings/kinds/ability_cooldown_indicator.h"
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
    StatValue& damage = TowerStats().GetFinalStat(UnitStatType::DAMAGE, 0);
    _sharedAbility->InitializeDamage(damage);
    Runtime().SetMainSharedAbility(_sharedAbility.get());
    StatValue& range = _sharedAbility->AbilityStats().GetFinalStat(AbilityStatType::CAST_RANGE, 0);
    _targetHolder = std::make_unique<TowerTargetHolder>(GetNode(), *_enemyRepository, range);
    AbilityOwner owner;
    owner.Transform = &GetNode();
    owner.WeaponTransform = _weaponTransform != nullptr ? _weaponTransform : &GetNode();
    owner.TargetHolder = _targetHolder.get();
    owner.Damageable = this;
    owner.Animation = _animation;
    owner.Damage = &damage;
    owner.EnemyRepository = _enemyRepository;
    owner.AllyRepository = _allyRepository;
    owner.Side = _side;
    _mainAbility = _abilityFactory->Get(*_sharedAbility, owner);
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
