#pragma once
// A tower: a building that fights through one ability of its own, made for it alone from its card's main
// ability. It keeps a target holder on the other side, ticks the ability every frame it is in play and has
// it active only while the board fights; the board's TowerUpdateIterator re-targets it. A card without a
// main ability gives a tower with no ability, no target holder and no ring, which simply stands.

#include "battle/buildings/base_building.h"
#include "defs/units/unit_types.h"

#include <memory>

namespace quorvane {

class Ability;
class AbilityFactory;
class IAbilityCooldownIndicator;
class Node;
class SharedAbility;
class TowerBuildingAnimation;
class TowerBuildingData;
class TowerStats;
class TowerTargetHolder;
class UnitRepository;

class TowerBuilding : public BaseBuilding {
  public:
    TowerBuilding();
    ~TowerBuilding() override;

    void Construct(const TowerBuildingData& data, std::unique_ptr<BuildingRuntime> runtime,
                   UnitRepository& allyRepository, UnitRepository& enemyRepository,
                   std::unique_ptr<quorvane::SharedAbility> sharedAbility, AbilityFactory& abilityFactory,
                   UnitType side);

    void OnCreated() override;
    void LinkUIComponents() override;
    void Update(float deltaTime) override;
    void SetBuildingState(BuildingState state) override;
    void ResetAbilityCooldown() override;

    const quorvane::TowerBuildingData* TowerBuildingData() const { return _towerBuildingData; }
    UnitRepository* EnemyRepository() const { return _enemyRepository; }
    UnitRepository* AllyRepository() const { return _allyRepository; }
    quorvane::SharedAbility* SharedAbility() const { return _sharedAbility.get(); }
    Ability* MainAbility() const { return _mainAbility.get(); }
    quorvane::TowerTargetHolder* TargetHolder() const { return _targetHolder.get(); }
    quorvane::TowerStats& TowerStats() const;
    UnitType Side() const { return _side; }

  private:
    void InitializeAbility();

    Node* _weaponTransform = nullptr;
    TowerBuildingAnimation* _animation = nullptr;
    IAbilityCooldownIndicator* _abilityCooldownIndicator = nullptr;
    AbilityFactory* _abilityFactory = nullptr;
    UnitRepository* _allyRepository = nullptr;
    UnitType _side = UnitType::PLAYER;
    const quorvane::TowerBuildingData* _towerBuildingData = nullptr;
    UnitRepository* _enemyRepository = nullptr;
    // The ability and the holder read the shared ability, so they go first.
    std::unique_ptr<quorvane::SharedAbility> _sharedAbility;
    std::unique_ptr<quorvane::TowerTargetHolder> _targetHolder;
    std::unique_ptr<Ability> _mainAbility;
    BOOST_DESCRIBE_CLASS(TowerBuilding, (BaseBuilding), (), (), ())
};

}  // namespace quorvane
