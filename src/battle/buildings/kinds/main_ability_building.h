#pragma once
// A building that fights through one ability of its own, made for it alone from its card's main ability
// (MakeBuildingMainAbility): it ticks the ability every frame it is in play and has it active only while
// the board fights. Towers aim it at the other side, ability-cast buildings at their own. The weapon
// node and the animation are found below the building unless its template set them.

#include "battle/buildings/base_building.h"
#include "defs/units/unit_types.h"

#include <memory>

namespace quorvane {

class Ability;
class AbilityFactory;
class Node;
class SharedAbility;
class TowerBuildingAnimation;
class TowerStats;
class TowerTargetHolder;
class UnitRepository;

// Whose units the ability is aimed at.
enum class MainAbilityAim { OtherSide, OwnSide };

class MainAbilityBuilding : public BaseBuilding {
  public:
    MainAbilityBuilding();
    ~MainAbilityBuilding() override;

    void OnCreated() override;
    void Update(float deltaTime) override;
    void ResetAbilityCooldown() override;

    UnitRepository* EnemyRepository() const { return _enemyRepository; }
    UnitRepository* AllyRepository() const { return _allyRepository; }
    quorvane::SharedAbility* SharedAbility() const { return _sharedAbility.get(); }
    Ability* MainAbility() const { return _mainAbility.get(); }
    quorvane::TowerTargetHolder* TargetHolder() const { return _targetHolder.get(); }
    quorvane::TowerStats& TowerStats() const;
    UnitType Side() const { return _side; }

  protected:
    // After BaseBuilding::Construct. With no shared ability the building has no ability and no target
    // holder. An ability aimed at the building's own side also takes the building's heal.
    void ConstructMainAbility(UnitRepository& allyRepository, UnitRepository& enemyRepository,
                              std::unique_ptr<quorvane::SharedAbility> sharedAbility,
                              AbilityFactory& abilityFactory, UnitType side, MainAbilityAim aim);
    void SetMainAbilityActive(bool active);

  private:
    Node* _weaponTransform = nullptr;
    TowerBuildingAnimation* _animation = nullptr;
    AbilityFactory* _abilityFactory = nullptr;
    UnitRepository* _allyRepository = nullptr;
    UnitRepository* _enemyRepository = nullptr;
    UnitType _side = UnitType::PLAYER;
    // The ability and the holder read the shared ability, so they go first.
    std::unique_ptr<quorvane::SharedAbility> _sharedAbility;
    std::unique_ptr<quorvane::TowerTargetHolder> _targetHolder;
    std::unique_ptr<Ability> _mainAbility;
    BOOST_DESCRIBE_CLASS(MainAbilityBuilding, (BaseBuilding), (), (), ())
};

}  // namespace quorvane
