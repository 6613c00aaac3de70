/*
 * Builds, ticks and switches the one ability a building fights with. ConstructMainAbility first
 * takes ownership of the shared ability, then has the target holder and the ability made around
 * it. Ticking, activation and cooldown reset all go through the resulting ability pointer and do
 * nothing while it is null.
 */
#include "battle/buildings/kinds/main_ability_building.h"

#include "battle/abilities/ability.h"
#include "battle/abilities/shared_ability.h"
#include "battle/buildings/building_runtime.h"
#include "battle/buildings/kinds/building_main_ability.h"
#include "battle/buildings/kinds/tower_building_animation.h"
#include "battle/buildings/kinds/tower_target_holder.h"
#include "battle/buildings/tower_stats.h"
#include "engine/scene/node.h"

namespace quorvane {

// Defaulted here because the header only forward-declares the types its unique_ptr members own,
// and destroying those members needs the complete types.
MainAbilityBuilding::MainAbilityBuilding() = default;
MainAbilityBuilding::~MainAbilityBuilding() = default;

void MainAbilityBuilding::OnCreated() {
    BaseBuilding::OnCreated();
    // ConstructMainAbility passes both pointers on as they stand, so these lookups have to run
    // before it for the ability to get them.
    if (_weaponTransform == nullptr)
        _weaponTransform = GetNode().Find("Weapon");
    if (_animation == nullptr)
        _animation = GetNode().GetComponentInChildren<TowerBuildingAnimation>();
}

void MainAbilityBuilding::ConstructMainAbility(UnitRepository& allyRepository,
                                               UnitRepository& enemyRepository,
                                               std::unique_ptr<quorvane::SharedAbility> sharedAbility,
                                               AbilityFactory& abilityFactory, UnitType side,
                                               MainAbilityAim aim) {
    _allyRepository = &allyRepository;
    _enemyRepository = &enemyRepository;
    _sharedAbility = std::move(sharedAbility);
    _abilityFactory = &abilityFactory;
    _side = side;
    // The repositories and the side are already stored at this point, so their getters also work
    // for a building without an ability.
    if (_sharedAbility == nullptr)
        return;
    // One flag settles two choices: OwnSide aims at the ally repository with takesHeal true,
    // OtherSide aims at the enemy repository with takesHeal false.
    const bool ownSide = aim == MainAbilityAim::OwnSide;
    BuildingMainAbility made =
        MakeBuildingMainAbility(*this, *_sharedAbility,
                                {.abilityFactory = _abilityFactory,
                                 .allyRepository = _allyRepository,
                                 .enemyRepository = _enemyRepository,
                                 .aimedRepository = ownSide ? _allyRepository : _enemyRepository,
                                 .weaponTransform = _weaponTransform,
                                 .animation = _animation,
                                 .side = _side,
                                 .takesHeal = ownSide});
    _targetHolder = std::move(made.targetHolder);
    _mainAbility = std::move(made.ability);
}

TowerStats& MainAbilityBuilding::TowerStats() const {
    return Runtime().TowerStats();
}

void MainAbilityBuilding::Update(float /*deltaTime*/) {
    if (_mainAbility != nullptr)
        _mainAbility->Tick();
}

void MainAbilityBuilding::SetMainAbilityActive(bool active) {
    if (_mainAbility != nullptr)
        _mainAbility->SetActive(active);
}

void MainAbilityBuilding::ResetAbilityCooldown() {
    if (_mainAbility != nullptr)
        _mainAbility->Cooldown().Reset();
}

}  // namespace quorvane
