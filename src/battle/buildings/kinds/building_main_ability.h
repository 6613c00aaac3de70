#pragma once
// The one ability a fighting building casts, made for it alone from its card's shared ability: the
// ability takes the building's DAMAGE (and, when asked, its HEAL_AMOUNT if it has some at construction),
// the building's runtime learns of it, and a target holder looks for units of the side the building
// aims at within the ability's CAST_RANGE. Towers aim at the other side, ability-cast buildings at
// their own.

#include "defs/units/unit_types.h"

#include <memory>

namespace quorvane {

class Ability;
class AbilityFactory;
class BaseBuilding;
class Node;
class SharedAbility;
class TowerBuildingAnimation;
class TowerTargetHolder;
class UnitRepository;

struct BuildingMainAbilitySetup {
    AbilityFactory* abilityFactory = nullptr;
    UnitRepository* allyRepository = nullptr;
    UnitRepository* enemyRepository = nullptr;
    UnitRepository* aimedRepository = nullptr;  // whose units the holder looks for
    Node* weaponTransform = nullptr;            // where casts leave from; null: the building's node
    TowerBuildingAnimation* animation = nullptr;
    UnitType side = UnitType::PLAYER;
    bool takesHeal = false;
};

struct BuildingMainAbility {
    // The holder goes first: the ability reads it.
    std::unique_ptr<TowerTargetHolder> targetHolder;
    std::unique_ptr<Ability> ability;
};

BuildingMainAbility MakeBuildingMainAbility(BaseBuilding& building, SharedAbility& sharedAbility,
                                            const BuildingMainAbilitySetup& setup);

}  // namespace quorvane
