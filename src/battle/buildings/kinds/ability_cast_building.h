#pragma once
// An ability-cast building: it builds its ability as a tower does, but aims it at its own side's units
// and casts when an enemy walks into its trigger volume (AbilityCastTrigger), and it may hide its skin
// while the board fights. A heal ability takes the building's HEAL_AMOUNT as its heal only when the
// building has some at construction.

#include "battle/buildings/base_building.h"
#include "defs/units/unit_types.h"
#include "engine/tween/tween_handle.h"

#include <memory>

namespace quorvane {

class Ability;
class AbilityCastBuildingData;
class AbilityFactory;
class Node;
class SharedAbility;
class TowerBuildingAnimation;
class TowerStats;
class TowerTargetHolder;
class UnitRepository;

class AbilityCastBuilding : public BaseBuilding {
  public:
    AbilityCastBuilding();
    ~AbilityCastBuilding() override;

    void Construct(const AbilityCastBuildingData& data, std::unique_ptr<BuildingRuntime> runtime,
                   UnitRepository& allyRepository, UnitRepository& enemyRepository,
                   std::unique_ptr<quorvane::SharedAbility> sharedAbility, AbilityFactory& abilityFactory,
                   UnitType side);

    void OnCreated() override;
    void Update(float deltaTime) override;
    void SetBuildingState(BuildingState state) override;
    void ResetAbilityCooldown() override;

    const quorvane::AbilityCastBuildingData* AbilityCastBuildingData() const {
        return _abilityCastBuildingData;
    }
    quorvane::SharedAbility* SharedAbility() const { return _sharedAbility.get(); }
    Ability* MainAbility() const { return _mainAbility.get(); }
    quorvane::TowerTargetHolder* TargetHolder() const { return _targetHolder.get(); }
    quorvane::TowerStats& TowerStats() const;
    UnitType Side() const { return _side; }
    bool IsSkinHidden() const { return _isSkinHidden; }

  private:
    void InitializeAbility();
    void SetSkinHidden(bool hidden);

    Node* _weaponTransform = nullptr;
    TowerBuildingAnimation* _animation = nullptr;
    float _skinScaleDuration = 0.25f;
    bool _hideSkinDuringFight = false;
    AbilityFactory* _abilityFactory = nullptr;
    UnitRepository* _allyRepository = nullptr;
    UnitRepository* _enemyRepository = nullptr;
    TweenHandle _skinScaleTween;
    UnitType _side = UnitType::PLAYER;
    bool _isSkinHidden = false;
    const quorvane::AbilityCastBuildingData* _abilityCastBuildingData = nullptr;
    std::unique_ptr<quorvane::SharedAbility> _sharedAbility;
    std::unique_ptr<quorvane::TowerTargetHolder> _targetHolder;
    std::unique_ptr<Ability> _mainAbility;
    BOOST_DESCRIBE_CLASS(AbilityCastBuilding, (BaseBuilding), (), (),
                         (_skinScaleDuration, _hideSkinDuringFight))
};

}  // namespace quorvane
