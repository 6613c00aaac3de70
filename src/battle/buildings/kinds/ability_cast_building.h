#pragma once
// An ability-cast building: it builds its ability as a tower does, but aims it at its own side's units
// and casts when an enemy walks into its trigger volume (AbilityCastTrigger), and it may hide its skin
// while the board fights. A heal ability takes the building's HEAL_AMOUNT as its heal only when the
// building has some at construction.

#include "battle/buildings/kinds/main_ability_building.h"
#include "engine/tween/tween_handle.h"

#include <memory>

namespace quorvane {

class AbilityCastBuildingData;

class AbilityCastBuilding : public MainAbilityBuilding {
  public:
    void Construct(const AbilityCastBuildingData& data, std::unique_ptr<BuildingRuntime> runtime,
                   UnitRepository& allyRepository, UnitRepository& enemyRepository,
                   std::unique_ptr<quorvane::SharedAbility> sharedAbility, AbilityFactory& abilityFactory,
                   UnitType side);

    void SetBuildingState(BuildingState state) override;

    const quorvane::AbilityCastBuildingData* AbilityCastBuildingData() const {
        return _abilityCastBuildingData;
    }
    bool IsSkinHidden() const { return _isSkinHidden; }

  private:
    void SetSkinHidden(bool hidden);

    float _skinScaleDuration = 0.25f;
    bool _hideSkinDuringFight = false;
    TweenHandle _skinScaleTween;
    bool _isSkinHidden = false;
    const quorvane::AbilityCastBuildingData* _abilityCastBuildingData = nullptr;
    BOOST_DESCRIBE_CLASS(AbilityCastBuilding, (MainAbilityBuilding), (), (),
                         (_skinScaleDuration, _hideSkinDuringFight))
};

}  // namespace quorvane
