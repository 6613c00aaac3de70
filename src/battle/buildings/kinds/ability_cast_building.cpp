#include "battle/buildings/kinds/ability_cast_building.h"

#include "battle/abilities/ability.h"
#include "battle/abilities/ability_factory.h"
#include "battle/abilities/shared_ability.h"
#include "battle/buildings/building_runtime.h"
#include "battle/buildings/kinds/building_main_ability.h"
#include "battle/buildings/kinds/tower_building_animation.h"
#include "battle/buildings/kinds/tower_target_holder.h"
#include "battle/buildings/tower_stats.h"
#include "battle/units/looks/skin_2d.h"
#include "core/values/stat_value.h"
#include "defs/buildings/building_data.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"

namespace quorvane {

AbilityCastBuilding::AbilityCastBuilding() = default;
AbilityCastBuilding::~AbilityCastBuilding() = default;

void AbilityCastBuilding::OnCreated() {
    BaseBuilding::OnCreated();
    if (_weaponTransform == nullptr)
        _weaponTransform = GetNode().Find("Weapon");
    if (_animation == nullptr)
        _animation = GetNode().GetComponentInChildren<TowerBuildingAnimation>();
}

void AbilityCastBuilding::Construct(const quorvane::AbilityCastBuildingData& data,
                                    std::unique_ptr<BuildingRuntime> runtime, UnitRepository& allyRepository,
                                    UnitRepository& enemyRepository,
                                    std::unique_ptr<quorvane::SharedAbility> sharedAbility,
                                    AbilityFactory& abilityFactory, UnitType side) {
    BaseBuilding::Construct(data, std::move(runtime));
    _abilityCastBuildingData = &data;
    _allyRepository = &allyRepository;
    _enemyRepository = &enemyRepository;
    _sharedAbility = std::move(sharedAbility);
    _abilityFactory = &abilityFactory;
    _side = side;
    InitializeAbility();
    InitializeStatChangeDisplay();
}

TowerStats& AbilityCastBuilding::TowerStats() const {
    return Runtime().TowerStats();
}

void AbilityCastBuilding::InitializeAbility() {
    if (_sharedAbility == nullptr)
        return;
    BuildingMainAbility made = MakeBuildingMainAbility(*this, *_sharedAbility,
                                                       {.abilityFactory = _abilityFactory,
                                                        .allyRepository = _allyRepository,
                                                        .enemyRepository = _enemyRepository,
                                                        .aimedRepository = _allyRepository,
                                                        .weaponTransform = _weaponTransform,
                                                        .animation = _animation,
                                                        .side = _side,
                                                        .takesHeal = true});
    _targetHolder = std::move(made.targetHolder);
    _mainAbility = std::move(made.ability);
}

void AbilityCastBuilding::Update(float /*deltaTime*/) {
    if (_mainAbility != nullptr)
        _mainAbility->Tick();
}

void AbilityCastBuilding::SetBuildingState(BuildingState state) {
    BaseBuilding::SetBuildingState(state);
    const bool isFight = state == BuildingState::FIGHT;
    if (_hideSkinDuringFight && _isSkinHidden != isFight)
        SetSkinHidden(isFight);
    if (_mainAbility == nullptr)
        return;
    if (isFight)
        _mainAbility->Activate();
    else
        _mainAbility->Deactivate();
}

void AbilityCastBuilding::SetSkinHidden(bool hidden) {
    _isSkinHidden = hidden;
    _skinScaleTween.Kill();
    Skin2D* skin = Skin();
    TweenRunner* tweens = GetScene().Service<TweenRunner>();
    if (skin == nullptr || tweens == nullptr)
        return;
    _skinScaleTween =
        tweens->Scale(skin->GetNode(), hidden ? 0.0f : 1.0f, _skinScaleDuration).SetOwner(GetNode());
}

void AbilityCastBuilding::ResetAbilityCooldown() {
    if (_mainAbility != nullptr)
        _mainAbility->Cooldown().Reset();
}

}  // namespace quorvane
