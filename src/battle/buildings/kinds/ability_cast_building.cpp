/*
 * Builds the building around its main ability and ties both the ability and the skin to the fight
 * state. Construct must run before the ability can be switched; after that SetBuildingState drives
 * everything, turning the ability on in FIGHT and off in any other state.
 */
#include "battle/buildings/kinds/ability_cast_building.h"

#include "battle/abilities/shared_ability.h"
#include "battle/units/looks/skin_2d.h"
#include "defs/buildings/building_data.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"

namespace quorvane {

void AbilityCastBuilding::Construct(const quorvane::AbilityCastBuildingData& data,
                                    std::unique_ptr<BuildingRuntime> runtime, UnitRepository& allyRepository,
                                    UnitRepository& enemyRepository,
                                    std::unique_ptr<quorvane::SharedAbility> sharedAbility,
                                    AbilityFactory& abilityFactory, UnitType side) {
    BaseBuilding::Construct(data, std::move(runtime));
    _abilityCastBuildingData = &data;
    // Runs after the base construction, which takes over the runtime. OwnSide makes this ability
    // aim at allies.
    ConstructMainAbility(allyRepository, enemyRepository, std::move(sharedAbility), abilityFactory, side,
                         MainAbilityAim::OwnSide);
    InitializeStatChangeDisplay();
}

void AbilityCastBuilding::SetBuildingState(BuildingState state) {
    BaseBuilding::SetBuildingState(state);
    const bool isFight = state == BuildingState::FIGHT;
    // Acts only when the skin's state differs from the wanted one, so repeated calls with the same
    // state do not restart the tween.
    if (_hideSkinDuringFight && _isSkinHidden != isFight)
        SetSkinHidden(isFight);
    SetMainAbilityActive(isFight);
}

void AbilityCastBuilding::SetSkinHidden(bool hidden) {
    // The flag records the wanted state even when there is no skin or tween runner to show it.
    _isSkinHidden = hidden;
    // Stops a scaling still under way, so a quick change of state does not leave two tweens
    // pulling the skin towards 0 and 1.
    _skinScaleTween.Kill();
    Skin2D* skin = Skin();
    TweenRunner* tweens = GetScene().Service<TweenRunner>();
    if (skin == nullptr || tweens == nullptr)
        return;
    _skinScaleTween =
        tweens->Scale(skin->GetNode(), hidden ? 0.0f : 1.0f, _skinScaleDuration).SetOwner(GetNode());
}

}  // namespace quorvane
